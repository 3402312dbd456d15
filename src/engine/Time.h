#pragma once
#include "engine/Engine.h"

namespace eng {

// The clock of the current engine, read the way game code expects. Inside FixedUpdate,
// deltaTime is the fixed step.
class Time {
public:
    static float deltaTime() {
        const TimeState& t = Engine::Get().time();
        return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
    }
    static float unscaledDeltaTime() { return Engine::Get().time().unscaledDeltaTime; }
    static float fixedDeltaTime() { return Engine::Get().time().fixedDeltaTime; }
    static float timeScale() { return Engine::Get().time().timeScale; }
    // Negative scales are taken as 0.
    static void set_timeScale(float scale) { Engine::Get().time().timeScale = scale > 0.0f ? scale : 0.0f; }
    static float time() { return static_cast<float>(Engine::Get().time().time); }
    static float unscaledTime() { return static_cast<float>(Engine::Get().time().unscaledTime); }
    static float realtimeSinceStartup() { return static_cast<float>(Engine::Get().time().realtimeSinceStartup); }
    static std::int64_t frameCount() { return Engine::Get().time().frameCount; }
};

}  // namespace eng
