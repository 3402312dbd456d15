/*
 * Tests points, rectangles and physics colliders against a cone that opens along the object's
 * right axis. The collider search first asks the physics engine for what overlaps a box around the
 * cone, then keeps those that pass the finer rectangle test.
 */
#include "game/SectorArea.h"

#include "engine/Collider2D.h"
#include "engine/Physics2D.h"
#include "engine/Transform.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

// The x-y part of the axis is shorter than 1 when the object is tilted out of the plane, so the
// angle test divides by its length.
glm::vec2 SectorArea::Axis() const {
    const glm::vec3 right = transform()->right();
    return {right.x, right.y};
}

bool SectorArea::IsInArea(const glm::vec2& point) const {
    const glm::vec3 p = transform()->position();
    const glm::vec2 to = point - glm::vec2(p.x, p.y);
    const float distance = glm::length(to);
    if (distance >= _radius) return false;
    const glm::vec2 axis = Axis();
    const float axisLength = glm::length(axis);
    // At the tip itself there is no direction to be off by.
    if (distance < 1e-5f || axisLength < 1e-5f) return true;
    // Rounding can push the quotient just past 1, where acos gives NaN; the clamp prevents that.
    const float cosine = std::clamp(glm::dot(to, axis) / (distance * axisLength), -1.0f, 1.0f);
    return glm::degrees(std::acos(cosine)) < _angles * 0.5f;
}

bool SectorArea::IsInArea(const eng::Rect& bounds) const {
    for (int i = 0; i <= 5; ++i) {
        if (IsInArea(glm::vec2(bounds.x, bounds.y + bounds.height * static_cast<float>(i) / 5.0f))) return true;
    }
    return false;
}

bool SectorArea::CanFindTargets(eng::LayerMask layerMask, std::vector<eng::Collider2D*>& targets) const {
    targets.clear();
    const glm::vec3 p = transform()->position();
    const glm::vec2 centre = glm::vec2(p.x, p.y) + Axis() * (_radius * 0.5f);
    // The height is the chord across the cone's far end: 60 degrees and radius 1 give a box of 1
    // by 1.
    const glm::vec2 size{_radius, 2.0f * _radius * std::sin(glm::radians(_angles * 0.5f))};
    for (eng::Collider2D* c : eng::Physics2D::OverlapBoxAll(centre, size, transform()->eulerAngles().z, layerMask)) {
        if (IsInArea(c->bounds())) targets.push_back(c);
    }
    return !targets.empty();
}

bool SectorArea::CanFindTarget(eng::LayerMask layerMask, eng::Collider2D*& target) const {
    std::vector<eng::Collider2D*> targets;
    // Takes the first match in the order of the physics query, which need not be the nearest.
    target = CanFindTargets(layerMask, targets) ? targets.front() : nullptr;
    return target != nullptr;
}
