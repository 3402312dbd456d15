#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <vector>

namespace plat {

// Position and rotation of a body or a shape, world units and a unit quaternion.
struct PhysicsPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    friend bool operator==(const PhysicsPose&, const PhysicsPose&) = default;
};

enum class ShapeType : std::uint8_t { Box, Sphere, Capsule, Hull };

// An unscaled shape; the world applies the object's scale the way the editor would:
// boxes and hulls per axis, spheres by the largest axis, capsules by their axis for the
// length and the larger other axis for the radius.
struct ShapeDesc {
    ShapeType type = ShapeType::Box;
    glm::vec3 halfExtents{0.5f};    // box
    float radius = 0.5f;            // sphere, capsule
    float height = 2.0f;            // capsule, end to end including the caps
    int axis = 1;                   // capsule: 0 x, 1 y, 2 z
    std::vector<glm::vec3> points;  // hull: at least four points that span a volume
};

// Two shapes that touched in the last step, by the user ids they were made with.
struct ContactPair {
    std::uint32_t a = 0;
    std::uint32_t b = 0;
    bool trigger = false;  // at least one of them is a trigger
};

struct RayHit {
    std::uint32_t user = 0;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
};

// What a query looks at: shapes on the layers of the mask, triggers only when asked.
struct QueryFilter {
    std::uint32_t layerMask = 0xffffffffu;
    bool triggers = true;
};

}  // namespace plat
