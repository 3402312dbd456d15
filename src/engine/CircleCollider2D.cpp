/*
 * Builds a world-space circle from the collider's placement, using the size of a negative radius.
 */
#include "engine/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace eng {

Collider2D::Shape CircleCollider2D::WorldShape() const {
    Shape s;
    glm::vec2 scale;
    Place(s, scale);
    s.circle = true;
    s.half = glm::vec2(std::abs(radius_) * std::max(scale.x, scale.y));
    return s;
}

}  // namespace eng
