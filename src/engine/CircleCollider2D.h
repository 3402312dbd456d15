#pragma once
#include "engine/Collider2D.h"

namespace eng {

// A disc of radius (local units, scaled by the larger of the object's x and y scale).
class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void set_radius(float radius) { radius_ = radius; }

    Shape WorldShape() const override;

private:
    float radius_ = 0.5f;
};

}  // namespace eng
