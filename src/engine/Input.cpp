/*
 * Turns press and release events into a held state plus edges that last one frame. Readers poll
 * between the events and EndFrame, which must come after them or an edge would show again.
 */
#include "engine/Input.h"

namespace eng {

void Input::PointerDown(glm::vec2 position) {
    pointerPosition_ = position;
    // A repeated press while held makes no second edge.
    if (!pointerHeld_) pointerDown_ = true;
    pointerHeld_ = true;
}

void Input::PointerMove(glm::vec2 position) { pointerPosition_ = position; }

void Input::PointerUp(glm::vec2 position) {
    pointerPosition_ = position;
    if (pointerHeld_) pointerUp_ = true;
    pointerHeld_ = false;
}

void Input::KeyDown(std::string_view name) {
    unsigned& f = keys_[std::string(name)];
    if (!(f & kHeld)) f |= kDown;
    f |= kHeld;
}

void Input::KeyUp(std::string_view name) {
    unsigned& f = keys_[std::string(name)];
    if (f & kHeld) f |= kUp;
    // A key tapped within one frame keeps both edges: 3 after the press, 7, then 5.
    f &= ~kHeld;
}

void Input::EndFrame() {
    pointerDown_ = false;
    pointerUp_ = false;
    for (auto it = keys_.begin(); it != keys_.end();) {
        it->second &= kHeld;
        it = it->second ? std::next(it) : keys_.erase(it);
    }
}

void Input::Reset() { *this = Input(); }

unsigned Input::Flags(std::string_view name) const {
    auto it = keys_.find(std::string(name));
    return it == keys_.end() ? 0u : it->second;
}

}  // namespace eng
