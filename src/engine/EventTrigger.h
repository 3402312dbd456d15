#pragma once
#include "engine/Component.h"
#include "engine/PointerHandler.h"
#include "engine/Signal.h"

#include <array>

namespace eng {

// Pointer events of its object as signals, for code that binds to pressing or releasing an area
// without a widget of its own. It takes only the kinds of event that have listeners, so the rest
// still reach the objects above it.
class EventTrigger : public Component, public PointerHandler {
public:
    Signal<PointerEventData&>& on(PointerEventType type) { return signals_[static_cast<std::size_t>(type)]; }

    bool TakesPointer(PointerEventType type) const override;
    void OnPointer(PointerEventType type, PointerEventData& data) override;

private:
    std::array<Signal<PointerEventData&>, 9> signals_;
};

}  // namespace eng
