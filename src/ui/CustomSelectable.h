#pragma once
#include "engine/Signal.h"
#include "engine/Toggle.h"

// A toggle that reports whether it can be pressed, as CustomButton does; on its first frame it
// also reports its on-state through onValueChanged, so bound decorations start right.
class CustomSelectable : public eng::Toggle {
public:
    eng::Signal<bool> onInteractableOn;
    eng::Signal<bool> onInteractableOff;

    void Start() override;

protected:
    void DoStateTransition(SelectionState state) override;

private:
    void Report();
};
