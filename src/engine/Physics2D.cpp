/*
 * Turns box queries into an oriented shape for the current Physics2DSystem and forwards the
 * gravity setting to it.
 */
#include "engine/Physics2D.h"

#include "engine/Collider2D.h"
#include "engine/Physics2DSystem.h"

#include <cmath>

namespace eng {

std::vector<Collider2D*> Physics2D::OverlapBoxAll(const glm::vec2& point, const glm::vec2& size, float angle,
                                                  LayerMask layerMask) {
    Collider2D::Shape box;
    box.centre = point;
    // abs lets a negative size work: (-4, 2) gives half extents (2, 1). At 90 degrees axisX is (0,
    // 1) and axisY (-1, 0).
    box.half = glm::abs(size) * 0.5f;
    const float radians = glm::radians(angle);
    box.axisX = {std::cos(radians), std::sin(radians)};
    box.axisY = {-box.axisX.y, box.axisX.x};
    return Physics2DSystem::Get().Overlap(box, layerMask);
}

glm::vec2 Physics2D::gravity() { return Physics2DSystem::Get().gravity(); }

void Physics2D::set_gravity(const glm::vec2& gravity) { Physics2DSystem::Get().set_gravity(gravity); }

}  // namespace eng
