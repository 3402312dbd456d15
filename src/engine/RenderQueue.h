#pragma once
#include "engine/Camera.h"
#include "engine/Material.h"
#include "engine/Mesh.h"
#include "platform/RenderTypes.h"

#include <glm/glm.hpp>

#include <array>
#include <unordered_map>
#include <vector>

namespace eng {

class RenderSystem;

// Gathers one camera's view into a pass: opaque instances grouped by mesh and material, see-through
// ones sorted back to front, and CPU-built geometry (sprites, trails, particles).
class RenderQueue {
public:
    explicit RenderQueue(RenderSystem& system) : system_(system) {}

    void Begin(const Camera& camera, plat::CameraPass& pass);
    void Finish();

    bool Visible(const glm::vec3& center, const glm::vec3& size) const { return Camera::TestPlanesAABB(planes_, center, size); }
    const glm::vec3& cameraPosition() const { return pass_->cameraPosition; }
    const glm::mat4& view() const { return pass_->view; }

    void AddMesh(const Mesh& mesh, const Material& material, const glm::mat4& model, const glm::vec3& worldCenter);
    // A batch to append vertices to; consecutive calls with equal material values share one.
    plat::DynamicBatch& Dynamic(const Material& material) { return Dynamic(Params(material)); }
    plat::DynamicBatch& Dynamic(const plat::MaterialParams& params);
    // A material's values with its texture resolved for this frame's backend.
    plat::MaterialParams Params(const Material& material);
    plat::TextureHandle TextureFor(const Texture& texture);

private:
    struct Key {
        const Mesh* mesh;
        const Material* material;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.mesh) * 31u ^ std::hash<const void*>()(k.material);
        }
    };
    struct Sorted {
        float distance;
        plat::MeshBatch batch;
    };

    RenderSystem& system_;
    plat::CameraPass* pass_ = nullptr;
    std::array<Plane, 6> planes_{};
    std::unordered_map<Key, std::size_t, KeyHash> opaqueIndex_;
    std::vector<Sorted> transparent_;
};

}  // namespace eng
