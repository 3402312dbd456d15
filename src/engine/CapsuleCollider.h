#pragma once
#include "engine/Collider.h"

namespace eng {

// A cylinder with round ends along one local axis; height runs end to end, caps included.
class CapsuleCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void set_radius(float radius);
    float height() const { return height_; }
    void set_height(float height);
    // 0 along x, 1 along y, 2 along z.
    int direction() const { return direction_; }
    void set_direction(int direction);

protected:
    void Describe(plat::ShapeDesc& out) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace eng
