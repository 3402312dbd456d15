/*
 * Turns pointer events and the interactable flag into one visible state. Events set pressed_ and
 * hovered_, Evaluate picks the state from them, and DoStateTransition shows it as a tint. Evaluate
 * skips a state already on show unless forced, and does nothing while the component is inactive.
 */
#include "engine/Selectable.h"

#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"

namespace eng {

// The pointer flags and the shown state are left out, so a copy made under the pointer starts
// neither pressed nor hovered.
Selectable::Selectable(const Selectable& other)
    : Component(other),
      transition(other.transition),
      targetGraphic(other.targetGraphic),
      colors_(other.colors_),
      interactable_(other.interactable_) {}

void Selectable::OnInstantiated(const CloneMap& map) { targetGraphic = map.Map(targetGraphic.get()); }

void Selectable::OnEnable() { Evaluate(true); }

// Clears the pointer flags so that a press cut short does not survive until the next enable. The
// normal tint is set directly, without going through Evaluate, which acts only on an active,
// enabled component.
void Selectable::OnDisable() {
    pressed_ = hovered_ = false;
    shown_ = false;
    if (Graphic* g = targetGraphic.get(); g && transition == Transition::ColorTint) g->CrossFadeColor(colors_.normalColor * colors_.colorMultiplier);
}

void Selectable::set_colors(const ColorBlock& colors) {
    colors_ = colors;
    // Forced, because the state may be unchanged while its colour is not.
    Evaluate(true);
}

void Selectable::set_interactable(bool on) {
    interactable_ = on;
    Evaluate(true);
}

bool Selectable::IsInteractable() const { return interactable_ && isActiveAndEnabled(); }

bool Selectable::TakesPointer(PointerEventType type) const {
    return type == PointerEventType::Enter || type == PointerEventType::Exit || type == PointerEventType::Down ||
           type == PointerEventType::Up;
}

void Selectable::OnPointer(PointerEventType type, PointerEventData& /*data*/) {
    switch (type) {
    case PointerEventType::Enter: hovered_ = true; break;
    case PointerEventType::Exit: hovered_ = false; break;
    case PointerEventType::Down:
        // The press is recorded even when not interactable; only the selection depends on that.
        pressed_ = true;
        if (EventSystem* es = EventSystem::current(); es && IsInteractable()) es->SetSelectedGameObject(gameObject());
        break;
    case PointerEventType::Up: pressed_ = false; break;
    default: return;
    }
    Evaluate(false);
}

void Selectable::Evaluate(bool force) {
    if (!isActiveAndEnabled()) return;
    SelectionState s = SelectionState::Normal;
    // The order is the priority: disabled beats pressed, and pressed beats hovered. A press
    // dragged off the widget therefore stays Pressed until Up arrives.
    if (!interactable_) s = SelectionState::Disabled;
    else if (pressed_) s = SelectionState::Pressed;
    else if (hovered_) s = SelectionState::Highlighted;
    if (s == state_ && shown_ && !force) return;
    state_ = s;
    shown_ = true;
    DoStateTransition(s);
}

void Selectable::DoStateTransition(SelectionState state) {
    // Looked up here rather than at Awake: the graphic may be added after the widget.
    if (!targetGraphic) targetGraphic = gameObject()->GetComponent<Graphic>();
    Graphic* g = targetGraphic.get();
    if (!g || transition != Transition::ColorTint) return;
    Color c = colors_.normalColor;
    switch (state) {
    case SelectionState::Normal: break;
    case SelectionState::Highlighted: c = colors_.highlightedColor; break;
    case SelectionState::Pressed: c = colors_.pressedColor; break;
    case SelectionState::Disabled: c = colors_.disabledColor; break;
    }
    g->CrossFadeColor(c * colors_.colorMultiplier);
}

}  // namespace eng
