#pragma once
#include "engine/PointerEventData.h"

#include <cstdint>

namespace eng {

enum class PointerEventType : std::uint8_t {
    Enter,
    Exit,
    Down,
    Up,
    Click,
    InitializePotentialDrag,  // at the press, to the object that would take the drags
    BeginDrag,
    Drag,
    EndDrag,
};

// A component that takes pointer events. The event system offers each event to the object under
// the pointer and then to its parents; the first object with a live component that takes that
// kind of event gets it (every such component on it). Enter and exit go to every object that the
// pointer comes over or leaves.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual bool TakesPointer(PointerEventType type) const = 0;
    virtual void OnPointer(PointerEventType type, PointerEventData& data) = 0;
};

}  // namespace eng
