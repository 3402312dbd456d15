#pragma once
#include "run/BaseJump.h"

// A spring pad: its first child springs up when the runner comes over it.
class Trampoline : public BaseJump {
public:
    static constexpr float SpringSeconds = 0.2f;

    Trampoline() = default;
    Trampoline(const Trampoline&) = default;

protected:
    void OnRunnerEnter(eng::Collider* other) override;
};
