/*
 * Turns a held pointer into repeated onClick calls. Update first fills the hold timer, then a
 * repeat timer whose interval shrinks with each click; letting go resets all three values.
 */
#include "ui/LongPressButton.h"

#include "engine/GameObject.h"
#include "engine/Time.h"

#include <algorithm>

void LongPressButton::Awake() { Obj = gameObject(); }

void LongPressButton::Update() {
    if (!isPointerDown()) {
        LongPressTimeValue = 0.0f;
        TrigerEvtTime = kFirstRepeat;
        TrigerEvtTimeValue = 0.0f;
        return;
    }
    const float dt = eng::Time::deltaTime();
    if (LongPressTimeValue <= LongPressTime) {
        LongPressTimeValue += dt;
        return;
    }
    TrigerEvtTimeValue += dt;
    if (TrigerEvtTimeValue <= TrigerEvtTime) return;
    TrigerEvtTimeValue = 0.0f;
    if (!IsInteractable()) return;
    onClick.Invoke();
    // The interval goes 0.15, 0.13, 0.11 and so on until the floor holds it at 0.03 seconds.
    TrigerEvtTime = std::max(TrigerEvtTime - kRepeatStep, kFastestRepeat);
}

void LongPressButton::OnPointer(eng::PointerEventType type, eng::PointerEventData& data) {
    if (type == eng::PointerEventType::Click && !IsInteractable()) OnUnableClickEvt.Invoke();
    eng::Button::OnPointer(type, data);
}
