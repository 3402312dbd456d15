#pragma once

namespace eng {

// A service stepped by the engine's frame (physics, rendering, audio). Systems are owned by
// whoever adds them and must be removed before they die.
class System {
public:
    virtual ~System() = default;
    // Once per fixed step, after the components' FixedUpdate.
    virtual void FixedStep(float /*fixedDeltaTime*/) {}
    // Once per frame, after LateUpdate.
    virtual void Render() {}
};

}  // namespace eng
