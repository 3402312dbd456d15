#pragma once
#include "engine/Button.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

namespace eng {
class GameObject;
}

// A button that repeats its click while held: after LongPressTime seconds of holding it clicks,
// then faster and faster, down to one click every kFastestRepeat seconds. A tap still clicks
// once. OnUnableClickEvt tells the screen that the player tapped it while it was off (say, to
// explain why).
class LongPressButton : public eng::Button {
public:
    static constexpr float kFirstRepeat = 0.15f;
    static constexpr float kRepeatStep = 0.02f;
    static constexpr float kFastestRepeat = 0.03f;

    eng::Ref<eng::GameObject> Obj;
    float LongPressTime = 2.0f;
    float LongPressTimeValue = 0.0f;  // held so far
    float TrigerEvtTime = kFirstRepeat;  // the current repeat interval
    float TrigerEvtTimeValue = 0.0f;  // since the last repeat
    eng::Signal<> OnUnableClickEvt;

    void OnPointer(eng::PointerEventType type, eng::PointerEventData& data) override;
    void Awake() override;
    void Update() override;
};
