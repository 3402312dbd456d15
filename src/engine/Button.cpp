/*
 * Handles clicks itself and leaves the other pointer events to Selectable.
 */
#include "engine/Button.h"

namespace eng {

bool Button::TakesPointer(PointerEventType type) const { return type == PointerEventType::Click || Selectable::TakesPointer(type); }

void Button::OnPointer(PointerEventType type, PointerEventData& data) {
    if (type != PointerEventType::Click) return Selectable::OnPointer(type, data);
    // A click on a button that is not interactable ends here.
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace eng
