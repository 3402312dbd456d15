#pragma once
#include <string>
#include <string_view>

namespace eng {

// Implemented by components that take the events of the clips their object's Animator plays.
// Each event names an operation and carries one string.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    // Runs the operation called function with argument; false when this receiver has none.
    virtual bool OnAnimationEvent(std::string_view function, const std::string& argument) = 0;
};

}  // namespace eng
