#pragma once
#include "engine/Collider.h"

#include <vector>

namespace eng {

class Mesh;

// The convex hull of a mesh's vertices, in the object's local space. Fewer than four distinct
// vertices make no hull: the collider is then the box around them (and says so in the log).
class MeshCollider final : public Collider {
public:
    MeshCollider();
    const std::vector<glm::vec3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<glm::vec3> vertices);
    // The hull of a render mesh's vertices.
    void SetMesh(const Mesh& mesh);

protected:
    void Describe(plat::ShapeDesc& out) const override;

private:
    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> hull_;  // distinct vertices, or the corners of the box around them
};

}  // namespace eng
