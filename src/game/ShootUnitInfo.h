#pragma once
#include "engine/Ref.h"

#include <glm/vec3.hpp>

class BaseUnit;
class MainGameControl;

// One spat unit in flight: the size it grows to, and what happens when it lands.
class ShootUnitInfo {
public:
    float unitTargetSize = 0;  // across, in world units
    glm::vec3 targetScale{1.0f};
    eng::Ref<BaseUnit> unit;
    eng::Ref<MainGameControl> control;

    // The growth is done: units larger than MaxSize shrink back to it.
    void OnScaled();
    // Counts the hit, lets the boss flinch, hides the unit, now and then an explosion. A unit that
    // lands after the game has ended only disappears.
    void OnArrive();

    static constexpr float MaxSize = 0.4f;
    static constexpr float ExplosionChance = 0.3f;
};
