#pragma once

#include <array>

#include <glm/vec3.hpp>

class BaseBoss;
class BaseUnit;

namespace eng {
class Transform;
}

// The start of a spat unit's flight, shared by the main game and the runner: the unit leaves the
// mouth tiny and turned at random, under the pool, and flies through a lifted point to the boss.
struct UnitShot {
    // Places the unit and returns the two path points (the lifted one, then the landing point).
    static std::array<glm::vec3, 2> Launch(BaseUnit& unit, eng::Transform* pool, const glm::vec3& mouth, BaseBoss* boss);
};
