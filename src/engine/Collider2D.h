#pragma once
#include "engine/Component.h"
#include "engine/Rect.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace eng {

class Physics2DSystem;
class Rigidbody2D;

// A flat shape in the object's x-y plane, placed by its transform (position, the rotation about
// z, the x and y scale). It joins the nearest live Rigidbody2D on its object or above; with none
// it is static and still follows its transform. There is no solid response between 2D shapes:
// they report overlaps when one of them is a trigger and one belongs to a body
// (OnTriggerEnter2D/Exit2D to the components of both objects), and queries find them.
class Collider2D : public Component {
public:
    // The shape in world space: a box (centre, half extents along its two axes) or a circle.
    struct Shape {
        bool circle = false;
        glm::vec2 centre{0.0f};
        glm::vec2 half{0.0f};  // box half extents; half.x is the circle's radius
        glm::vec2 axisX{1.0f, 0.0f};
        glm::vec2 axisY{0.0f, 1.0f};

        Rect Bounds() const;
        bool Overlaps(const Shape& other) const;
    };

    Collider2D() = default;
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    bool isTrigger() const { return trigger_; }
    void set_isTrigger(bool trigger) { trigger_ = trigger; }
    // Offset of the shape in the object's local x-y plane.
    const glm::vec2& offset() const { return offset_; }
    void set_offset(const glm::vec2& offset) { offset_ = offset; }
    // The world box around the shape, as it is now.
    Rect bounds() const { return WorldShape().Bounds(); }
    // The body it is part of, or null when static.
    Rigidbody2D* attachedRigidbody() const;
    bool OverlapPoint(const glm::vec2& point) const;

    virtual Shape WorldShape() const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The world centre of the shape and the world x and y axes of the object, scaled.
    void Place(Shape& shape, glm::vec2& scale) const;

private:
    friend class Physics2DSystem;

    bool trigger_ = false;
    glm::vec2 offset_{0.0f};

    // Kept by Physics2DSystem while the collider is live.
    Physics2DSystem* system_ = nullptr;
    std::uint32_t id_ = 0;
    std::size_t slot_ = 0;
    Rigidbody2D* body_ = nullptr;
};

}  // namespace eng
