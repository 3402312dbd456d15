/*
 * Provides the geometry shared by flat colliders: placing a shape from its transform, bounding it
 * and testing overlap. Subclasses supply WorldShape, which the point test builds on, and enabling
 * or disabling registers the collider with the 2D system or removes it.
 */
#include "engine/Collider2D.h"

#include "engine/Physics2DSystem.h"
#include "engine/Transform.h"

#include <cmath>

namespace eng {

namespace {

// Half of the shape's extent along the unit axis.
float Reach(const Collider2D::Shape& s, glm::vec2 axis) {
    if (s.circle) return s.half.x;
    return s.half.x * std::abs(glm::dot(s.axisX, axis)) + s.half.y * std::abs(glm::dot(s.axisY, axis));
}

bool BoxMeetsCircle(const Collider2D::Shape& box, const Collider2D::Shape& circle) {
    // Works in the box's own axes: clamping the circle's centre to the box gives the nearest
    // point. With half extents (1, 1), a centre at (2, 0) and radius 1.5, the gap is 1, and 1 <
    // 2.25 overlaps.
    const glm::vec2 d = circle.centre - box.centre;
    const glm::vec2 local{glm::dot(d, box.axisX), glm::dot(d, box.axisY)};
    const glm::vec2 nearest = glm::clamp(local, -box.half, box.half);
    const glm::vec2 gap = local - nearest;
    return glm::dot(gap, gap) < circle.half.x * circle.half.x;
}

}  // namespace

Rect Collider2D::Shape::Bounds() const {
    glm::vec2 extent{half.x, half.x};
    // A box with half extents (1, 1) turned 45 degrees reaches about 1.41 along x and y.
    if (!circle) extent = glm::abs(axisX) * half.x + glm::abs(axisY) * half.y;
    return Rect::MinMax(centre - extent, centre + extent);
}

bool Collider2D::Shape::Overlaps(const Shape& o) const {
    if (circle && o.circle) {
        const glm::vec2 d = o.centre - centre;
        const float r = half.x + o.half.x;
        return glm::dot(d, d) < r * r;
    }
    if (circle) return BoxMeetsCircle(o, *this);
    if (o.circle) return BoxMeetsCircle(*this, o);
    // Two boxes are apart when one of their four edge directions separates them.
    const glm::vec2 d = o.centre - centre;
    for (glm::vec2 axis : {axisX, axisY, o.axisX, o.axisY}) {
        // Shapes that only touch count as apart, as in the circle tests.
        if (std::abs(glm::dot(d, axis)) >= Reach(*this, axis) + Reach(o, axis)) return false;
    }
    return true;
}

Collider2D::Collider2D(const Collider2D& other) : Component(other), trigger_(other.trigger_), offset_(other.offset_) {}

Collider2D::~Collider2D() {
    if (system_) system_->Remove(this);
}

void Collider2D::OnEnable() { Physics2DSystem::Get().Add(this); }

void Collider2D::OnDisable() {
    if (system_) system_->Remove(this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const { return Physics2DSystem::OwnerOf(this); }

bool Collider2D::OverlapPoint(const glm::vec2& point) const {
    Shape dot;
    dot.circle = true;
    dot.centre = point;
    // The overlap tests are strict, so a dot of radius zero would miss even at a box's centre.
    dot.half = glm::vec2(1e-6f);
    return WorldShape().Overlaps(dot);
}

void Collider2D::Place(Shape& shape, glm::vec2& scale) const {
    const Transform* t = transform();
    const glm::vec3 centre = t->TransformPoint(glm::vec3(offset_, 0.0f));
    shape.centre = {centre.x, centre.y};
    const glm::vec3 lossy = t->lossyScale();
    scale = glm::abs(glm::vec2(lossy.x, lossy.y));
    // The object's own axes seen from the front; a degenerate turn keeps the world axes.
    const glm::vec3 right = t->rotation() * glm::vec3(1, 0, 0);
    const glm::vec2 x{right.x, right.y};
    const float len = glm::length(x);
    if (len > 1e-6f) {
        shape.axisX = x / len;
        // A quarter turn of axisX, not the object's own up axis, so the two stay perpendicular
        // when the object is tilted out of the plane.
        shape.axisY = {-shape.axisX.y, shape.axisX.x};
    }
}

}  // namespace eng
