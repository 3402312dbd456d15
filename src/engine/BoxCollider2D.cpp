/*
 * Builds the world-space rectangle from the collider's placement and scaled size.
 */
#include "engine/BoxCollider2D.h"

namespace eng {

Collider2D::Shape BoxCollider2D::WorldShape() const {
    Shape s;
    glm::vec2 scale;
    Place(s, scale);
    // Size 2 by 1 at scale (3, 1) gives half extents 3 and 0.5.
    s.half = glm::abs(size_) * scale * 0.5f;
    return s;
}

}  // namespace eng
