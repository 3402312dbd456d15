/*
 * Describes a box to physics by its half extents.
 */
#include "engine/BoxCollider.h"

#include "platform/PhysicsTypes.h"

namespace eng {

void BoxCollider::set_size(const glm::vec3& size) {
    // Negative sides are stored as positive, so the half extents cannot be negative.
    size_ = glm::abs(size);
    ShapeChanged();
}

void BoxCollider::Describe(plat::ShapeDesc& out) const {
    out.type = plat::ShapeType::Box;
    out.halfExtents = size_ * 0.5f;
}

}  // namespace eng
