#pragma once
#include "engine/LayerMask.h"

#include <glm/glm.hpp>

#include <vector>

namespace eng {

class Collider2D;

// Queries and settings of the current engine's 2D world.
class Physics2D {
public:
    // Every live 2D collider (triggers too) on the mask's layers that overlaps the box of size
    // centred at point, turned by angle degrees about z.
    static std::vector<Collider2D*> OverlapBoxAll(const glm::vec2& point, const glm::vec2& size, float angle,
                                                  LayerMask layerMask = kAllLayers);

    static glm::vec2 gravity();
    static void set_gravity(const glm::vec2& gravity);
};

}  // namespace eng
