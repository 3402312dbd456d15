/*
 * Counts the grid points whose ray to the collider's centre misses the collider, then scales the
 * volume of the mesh's box by their share. The collider's vertices only give the point to aim at,
 * while the mesh gives the box that is sampled, so a part of the hull outside the mesh's box is
 * not counted. The cost grows with the cube of samples.
 */
#include "game/OBJVolume.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MeshCollider.h"
#include "engine/MeshRenderer.h"
#include "engine/Physics.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

float OBJVolume::GetCalculateVolume(const eng::GameObject* object, int samples) {
    if (!object || samples < 1) return 0.0f;
    auto* collider = object->GetComponent<eng::MeshCollider>();
    // The object's own mesh; a model kept in children (a person's "Model") gives its first.
    const eng::MeshRenderer* renderer = object->GetComponent<eng::MeshRenderer>();
    if (!renderer) renderer = object->GetComponentInChildren<eng::MeshRenderer>(true);
    if (!collider || !renderer || !renderer->mesh()) {
        eng::Log::Warning("GetCalculateVolume: {} needs a mesh collider and a mesh", object->name());
        return 0.0f;
    }
    const auto worldBox = [](const auto& points, const glm::mat4& toWorld, glm::vec3& lo, glm::vec3& hi) {
        lo = glm::vec3(std::numeric_limits<float>::max());
        // Starts as an inverted box, so the first point sets both corners.
        hi = -lo;
        for (const auto& p : points) {
            const glm::vec3 w = glm::vec3(toWorld * glm::vec4(p, 1.0f));
            lo = glm::min(lo, w);
            hi = glm::max(hi, w);
        }
    };
    glm::vec3 hullLo, hullHi;
    worldBox(collider->vertices(), object->transform()->localToWorldMatrix(), hullLo, hullHi);
    const glm::vec3 centre = (hullLo + hullHi) * 0.5f;

    std::vector<glm::vec3> meshPoints;
    meshPoints.reserve(renderer->mesh()->data().vertices.size());
    for (const auto& v : renderer->mesh()->data().vertices) meshPoints.push_back(v.position);
    glm::vec3 lo, hi;
    worldBox(meshPoints, renderer->transform()->localToWorldMatrix(), lo, hi);
    const glm::vec3 extent = hi - lo;
    const glm::vec3 step = extent / static_cast<float>(samples);

    // Only this collider's layer matters; other colliders on the way are skipped by identity.
    const eng::LayerMask mask = eng::LayerBit(object->layer());
    long long inside = 0;
    for (int i = 0; i < samples; ++i) {
        for (int j = 0; j < samples; ++j) {
            for (int k = 0; k < samples; ++k) {
                // Points sit on the low corner of their cells: 100 samples over 2 units run from
                // lo to lo + 1.98, and the high faces are not sampled.
                const glm::vec3 point = lo + step * glm::vec3(i, j, k);
                const glm::vec3 toCentre = centre - point;
                // A zero vector gives no direction to cast along, so this point is counted without
                // a ray.
                if (glm::dot(toCentre, toCentre) <= 0.0f) {
                    ++inside;  // the centre itself
                    continue;
                }
                const auto hits = eng::Physics::RaycastAll(point, toCentre, eng::Physics::kInfinity, mask);
                if (std::none_of(hits.begin(), hits.end(), [&](const eng::RaycastHit& h) { return h.collider == collider; }))
                    ++inside;
            }
        }
    }
    const double cells = static_cast<double>(samples) * samples * samples;
    // For example, a 2 x 1 x 1 box with 500000 of 1000000 points inside gives 1.0.
    const float volume = static_cast<float>(static_cast<double>(extent.x) * extent.y * extent.z * inside / cells);
    eng::Log::Info("Volume：{}", volume);
    return volume;
}
