/*
 * Keeps an on/off value and enables the mark graphic to match it, at enable and after every set. A
 * click goes through set_isOn, which reports only real changes.
 */
#include "engine/Toggle.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"

namespace eng {

// Listeners are not copied, and graphic still refers to the source's mark until OnInstantiated
// maps it.
Toggle::Toggle(const Toggle& other) : Selectable(other), graphic(other.graphic), isOn_(other.isOn_) {}

void Toggle::OnInstantiated(const CloneMap& map) {
    Selectable::OnInstantiated(map);
    graphic = map.Map(graphic.get());
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowMark();
}

void Toggle::ShowMark() {
    if (Graphic* g = graphic.get()) g->set_enabled(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowMark();
}

void Toggle::set_isOn(bool on) {
    if (on == isOn_) return;
    // The value and mark are updated first, so listeners already see the new state.
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

bool Toggle::TakesPointer(PointerEventType type) const { return type == PointerEventType::Click || Selectable::TakesPointer(type); }

void Toggle::OnPointer(PointerEventType type, PointerEventData& data) {
    if (type != PointerEventType::Click) return Selectable::OnPointer(type, data);
    if (IsInteractable()) set_isOn(!isOn_);
}

}  // namespace eng
