/*
 * A box-shaped collider that keeps full side lengths, 1 on each axis by default.
 */
#pragma once
#include "engine/Collider.h"

namespace eng {

class BoxCollider final : public Collider {
public:
    const glm::vec3& size() const { return size_; }
    void set_size(const glm::vec3& size);

protected:
    void Describe(plat::ShapeDesc& out) const override;

private:
    glm::vec3 size_{1.0f};
};

}  // namespace eng
