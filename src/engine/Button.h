#pragma once
#include "engine/Selectable.h"
#include "engine/Signal.h"

namespace eng {

// A selectable that reports a click (a press and a release over it) while it is interactable.
class Button : public Selectable {
public:
    Signal<> onClick;

    bool TakesPointer(PointerEventType type) const override;
    void OnPointer(PointerEventType type, PointerEventData& data) override;
};

}  // namespace eng
