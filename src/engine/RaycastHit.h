#pragma once
#include <glm/glm.hpp>

namespace eng {

class Collider;
class Rigidbody;
class Transform;

// Where a ray met a collider.
struct RaycastHit {
    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;

    // The body the collider belongs to, or null for a static collider.
    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

}  // namespace eng
