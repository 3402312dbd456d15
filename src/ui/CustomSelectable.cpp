/*
 * Sends a toggle's on-state once at Start, and its interactable state there and on each Normal or
 * Disabled transition, changed or not.
 */
#include "ui/CustomSelectable.h"

void CustomSelectable::Start() {
    onValueChanged.Invoke(isOn());
    Report();
}

void CustomSelectable::DoStateTransition(SelectionState state) {
    eng::Toggle::DoStateTransition(state);
    if (state == SelectionState::Normal || state == SelectionState::Disabled) Report();
}

void CustomSelectable::Report() {
    const bool on = interactable();
    onInteractableOn.Invoke(on);
    onInteractableOff.Invoke(!on);
}
