/*
 * Keeps a capsule's dimensions and axis, reporting each accepted change through ShapeChanged and
 * handing the values over in Describe.
 */
#include "engine/CapsuleCollider.h"

#include "engine/Log.h"
#include "platform/PhysicsTypes.h"

#include <cmath>

namespace eng {

void CapsuleCollider::set_radius(float radius) {
    // A negative radius is taken by its size, so -0.5 becomes 0.5.
    radius_ = std::abs(radius);
    ShapeChanged();
}

void CapsuleCollider::set_height(float height) {
    height_ = std::abs(height);
    ShapeChanged();
}

void CapsuleCollider::set_direction(int direction) {
    // A rejected direction leaves the previous axis and shape untouched.
    if (direction < 0 || direction > 2) {
        Log::Error("CapsuleCollider '{}': direction {} is not 0, 1 or 2", name(), direction);
        return;
    }
    direction_ = direction;
    ShapeChanged();
}

void CapsuleCollider::Describe(plat::ShapeDesc& out) const {
    out.type = plat::ShapeType::Capsule;
    out.radius = radius_;
    out.height = height_;
    out.axis = direction_;
}

}  // namespace eng
