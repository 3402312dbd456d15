/*
 * A sphere-shaped collider with one radius, 0.5 until set, which Describe passes to physics.
 */
#pragma once
#include "engine/Collider.h"

namespace eng {

class SphereCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void set_radius(float radius);

protected:
    void Describe(plat::ShapeDesc& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace eng
