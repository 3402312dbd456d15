/*
 * Forwards each static call to the PhysicsSystem of the current engine and stores nothing itself,
 * so a call needs an engine that Engine::Get() can return.
 */
#include "engine/Physics.h"

#include "engine/PhysicsSystem.h"

namespace eng {

int Physics::OverlapSphereNonAlloc(const glm::vec3& position, float radius, std::span<Collider*> results,
                                   LayerMask layerMask, QueryTriggerInteraction triggers) {
    return PhysicsSystem::Get().OverlapSphere(position, radius, results, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            LayerMask layerMask, QueryTriggerInteraction triggers) {
    return PhysicsSystem::Get().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

// Passes nullptr for the hit, so the caller learns only whether something was struck.
bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, LayerMask layerMask,
                      QueryTriggerInteraction triggers) {
    return PhysicsSystem::Get().Raycast(origin, direction, maxDistance, layerMask, triggers, nullptr);
}

// hitInfo is written on a hit and keeps its old contents on a miss.
bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hitInfo, float maxDistance,
                      LayerMask layerMask, QueryTriggerInteraction triggers) {
    return PhysicsSystem::Get().Raycast(origin, direction, maxDistance, layerMask, triggers, &hitInfo);
}

// The system stores whether two layers collide, the opposite of ignore, hence the negation here
// and in the getter. An invalid layer is logged and changes nothing.
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsSystem::Get().SetLayersCollide(layer1, layer2, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return !PhysicsSystem::Get().LayersCollide(layer1, layer2);
}

glm::vec3 Physics::gravity() { return PhysicsSystem::Get().gravity(); }

void Physics::set_gravity(const glm::vec3& gravity) { PhysicsSystem::Get().set_gravity(gravity); }

}  // namespace eng
