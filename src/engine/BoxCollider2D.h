#pragma once
#include "engine/Collider2D.h"

namespace eng {

// A rectangle of size (local units, scaled by the object's x and y scale) around its offset.
class BoxCollider2D : public Collider2D {
public:
    const glm::vec2& size() const { return size_; }
    void set_size(const glm::vec2& size) { size_ = size; }

    Shape WorldShape() const override;

private:
    glm::vec2 size_{1.0f};
};

}  // namespace eng
