#pragma once
#include "engine/Component.h"
#include "engine/PointerHandler.h"

#include <cstdint>

// Whether the pointer is over this UI element. Leaving counts one frame later, so a press that
// ends over the element still sees it focused; coming back before then keeps it focused.
class UIState : public eng::Component, public eng::PointerHandler {
public:
    bool IsFocuse = false;

    bool TakesPointer(eng::PointerEventType type) const override;
    void OnPointer(eng::PointerEventType type, eng::PointerEventData& data) override;

private:
    // Bumped by every enter and exit: a pending exit applies only if nothing came after it.
    std::uint64_t changes_ = 0;
};
