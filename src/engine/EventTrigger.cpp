/*
 * Routes a pointer event to the signal stored at that event type's numeric index.
 */
#include "engine/EventTrigger.h"

namespace eng {

bool EventTrigger::TakesPointer(PointerEventType type) const {
    return signals_[static_cast<std::size_t>(type)].listenerCount() > 0;
}

void EventTrigger::OnPointer(PointerEventType type, PointerEventData& data) { on(type).Invoke(data); }

}  // namespace eng
