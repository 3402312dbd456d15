/*
 * Turns mesh or caller-supplied vertices into the point set of a hull shape. SetMesh copies
 * positions out and hands them to SetVertices, which keeps the list as given in vertices_ and
 * rebuilds hull_. Describe passes hull_ on, so a shape is available even before vertices are set.
 */
#include "engine/MeshCollider.h"

#include "engine/Log.h"
#include "engine/Mesh.h"
#include "platform/PhysicsTypes.h"

#include <algorithm>

namespace eng {
namespace {

bool Less(const glm::vec3& a, const glm::vec3& b) {
    if (a.x != b.x) return a.x < b.x;
    if (a.y != b.y) return a.y < b.y;
    return a.z < b.z;
}

// The corners of the box around lo..hi; a flat or empty box gets a sliver of thickness so that
// it still has a volume.
std::vector<glm::vec3> BoxCorners(const glm::vec3& lo, const glm::vec3& hi) {
    const glm::vec3 mid = (lo + hi) * 0.5f;
    // A single point at x = 1 becomes a box from 0.995 to 1.005.
    const glm::vec3 half = glm::max((hi - lo) * 0.5f, glm::vec3(0.005f));
    std::vector<glm::vec3> corners;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the side on x, y and z: i = 5 is +x, -y, +z.
        corners.push_back(mid + half * glm::vec3(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1));
    }
    return corners;
}

}  // namespace

// Without a mesh, a speck at the origin.
MeshCollider::MeshCollider() : hull_(BoxCorners(glm::vec3(0.0f), glm::vec3(0.0f))) {}

void MeshCollider::SetMesh(const Mesh& mesh) {
    std::vector<glm::vec3> points;
    points.reserve(mesh.data().vertices.size());
    for (const plat::Vertex& v : mesh.data().vertices) points.push_back(v.position);
    SetVertices(std::move(points));
}

void MeshCollider::SetVertices(std::vector<glm::vec3> vertices) {
    vertices_ = std::move(vertices);
    std::vector<glm::vec3> distinct = vertices_;
    std::sort(distinct.begin(), distinct.end(), Less);
    // std::unique drops only neighbouring equals, hence the sort first.
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    if (distinct.size() >= 4) {
        hull_ = std::move(distinct);
        // Describe reads hull_, so it is replaced before this call.
        ShapeChanged();
        return;
    }
    Log::Warning("MeshCollider '{}': {} distinct vertices make no hull; using the box around them", name(),
                 distinct.size());
    glm::vec3 lo(0.0f), hi(0.0f);
    if (!distinct.empty()) {
        lo = hi = distinct.front();
        for (const glm::vec3& p : distinct) {
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        }
    }
    hull_ = BoxCorners(lo, hi);
    ShapeChanged();
}

void MeshCollider::Describe(plat::ShapeDesc& out) const {
    out.type = plat::ShapeType::Hull;
    out.points = hull_;
}

}  // namespace eng
