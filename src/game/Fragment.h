#pragma once
#include "engine/Component.h"

// A breakable object whose children are its pieces: Explosion throws them apart, shrinks them
// away and removes the object.
class Fragment : public eng::Component {
public:
    static constexpr float kForce = 200;
    static constexpr float kRadius = 5;
    static constexpr float kShrinkDelay = 2.5f;
    static constexpr float kShrinkTime = 0.5f;
    static constexpr float kLifeTime = 3;

    void Explosion();
};
