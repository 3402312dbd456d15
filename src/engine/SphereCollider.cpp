/*
 * Hands a sphere's radius to the physics layer; negative radii are stored as positive, then
 * ShapeChanged runs.
 */
#include "engine/SphereCollider.h"

#include "platform/PhysicsTypes.h"

#include <cmath>

namespace eng {

void SphereCollider::set_radius(float radius) {
    radius_ = std::abs(radius);
    ShapeChanged();
}

void SphereCollider::Describe(plat::ShapeDesc& out) const {
    out.type = plat::ShapeType::Sphere;
    out.radius = radius_;
}

}  // namespace eng
