/*
 * Stores mesh geometry with object-space bounds and a revision count, and supplies one shared box
 * for lookups that find no asset.
 */
#include "engine/Mesh.h"

#include "engine/MeshBuilder.h"
#include "engine/Resources.h"

namespace eng {

Mesh::Mesh(plat::MeshData data, std::string name) : name_(std::move(name)) { SetData(std::move(data)); }

void Mesh::SetData(plat::MeshData data) {
    data_ = std::move(data);
    // Counts each replacement, including one with empty data.
    ++revision_;
    if (data_.vertices.empty()) {
        min_ = max_ = glm::vec3(0.0f);
        return;
    }
    // Seeded from a vertex, not zero, so a mesh away from the origin gets a tight box.
    min_ = max_ = data_.vertices[0].position;
    for (const auto& v : data_.vertices) {
        min_ = glm::min(min_, v.position);
        max_ = glm::max(max_, v.position);
    }
}

std::shared_ptr<Mesh> Mesh::Fallback() {
    static const std::shared_ptr<Mesh> fallback = [] {
        auto m = MeshBuilder().Box().Build("Fallback");
        m->fallback_ = true;
        return m;
    }();
    return fallback;
}

std::shared_ptr<Mesh> Mesh::Find(std::string_view path) {
    if (auto m = Resources::Get().LoadAsset<Mesh>(path)) return m;
    return Fallback();
}

}  // namespace eng
