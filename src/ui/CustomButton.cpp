/*
 * Sends the interactable state and its negation to two signals, without checking whether it
 * changed since the last report.
 */
#include "ui/CustomButton.h"

void CustomButton::Start() { Report(); }

void CustomButton::DoStateTransition(SelectionState state) {
    eng::Button::DoStateTransition(state);
    if (state == SelectionState::Normal || state == SelectionState::Disabled) Report();
}

void CustomButton::Report() {
    const bool on = interactable();
    onInteractableOn.Invoke(on);
    onInteractableOff.Invoke(!on);
}
