#pragma once
#include "engine/Button.h"
#include "engine/Signal.h"

// A button that reports whether it can be pressed, so its template can grey out decorations:
// onInteractableOn hears the interactable state and onInteractableOff its negation, on its first
// frame and whenever it shows its Normal or Disabled look.
class CustomButton : public eng::Button {
public:
    eng::Signal<bool> onInteractableOn;
    eng::Signal<bool> onInteractableOff;

    void Start() override;

protected:
    void DoStateTransition(SelectionState state) override;

private:
    void Report();
};
