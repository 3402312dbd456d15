#pragma once
#include "engine/LayerMask.h"
#include "engine/RaycastHit.h"

#include <glm/glm.hpp>

#include <limits>
#include <span>
#include <vector>

namespace eng {

class Collider;

// Queries and settings of the current engine's physics world.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // Colliders touching the sphere, each once, written into results up to its size; returns the
    // count written.
    static int OverlapSphereNonAlloc(const glm::vec3& position, float radius, std::span<Collider*> results,
                                     LayerMask layerMask = kAllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // Every collider the ray passes within maxDistance, nearest first. A ray that starts inside
    // a collider does not report it.
    static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                              float maxDistance = kInfinity, LayerMask layerMask = kAllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = kInfinity,
                        LayerMask layerMask = kAllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hitInfo,
                        float maxDistance = kInfinity, LayerMask layerMask = kAllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    // Layers collide with every layer until told otherwise.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    static glm::vec3 gravity();
    static void set_gravity(const glm::vec3& gravity);
};

}  // namespace eng
