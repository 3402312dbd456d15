#pragma once
#include "engine/Component.h"

// Hooks that animation events call on effect objects.
class EffectHelper : public eng::Component {
public:
    // Restarts the particle system on this object, if it has one.
    void Play();
    // Named by UI animations; their effects are played by the screens themselves.
    void PlayUI() {}
    void PlayNewUI() {}
};
