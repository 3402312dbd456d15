/*
 * Sorts one camera's draws into the lists of a pass. Begin must come first, because it sets the
 * pass that the adding calls write to, and Finish last, because see-through batches are held back
 * here until they can be sorted.
 */
#include "engine/RenderQueue.h"

#include "engine/RenderSystem.h"
#include "engine/Transform.h"

#include <algorithm>

namespace eng {

void RenderQueue::Begin(const Camera& camera, plat::CameraPass& pass) {
    pass_ = &pass;
    pass.view = camera.worldToCameraMatrix();
    pass.projection = camera.projectionMatrix();
    pass.cameraPosition = camera.transform()->position();
    planes_ = Camera::FrustumPlanes(pass.projection * pass.view);
    pass.opaque.clear();
    pass.transparent.clear();
    pass.dynamic.clear();
    // The index holds positions in the opaque list, so both must be emptied together.
    opaqueIndex_.clear();
    transparent_.clear();
}

plat::MaterialParams RenderQueue::Params(const Material& material) {
    plat::MaterialParams p = material.Params();
    if (material.mainTexture()) p.mainTexture = system_.TextureFor(*material.mainTexture());
    return p;
}

plat::TextureHandle RenderQueue::TextureFor(const Texture& texture) { return system_.TextureFor(texture); }

void RenderQueue::AddMesh(const Mesh& mesh, const Material& material, const glm::mat4& model, const glm::vec3& worldCenter) {
    if (material.kind() == plat::ShaderKind::Transparent) {
        plat::MeshBatch b;
        b.mesh = system_.MeshFor(mesh);
        b.material = Params(material);
        b.models.push_back(model);
        transparent_.push_back({glm::distance(worldCenter, pass_->cameraPosition), std::move(b)});
        return;
    }
    const Key key{&mesh, &material};
    auto it = opaqueIndex_.find(key);
    if (it == opaqueIndex_.end()) {
        // A position is stored instead of a pointer, so it stays right when the list grows.
        it = opaqueIndex_.emplace(key, pass_->opaque.size()).first;
        plat::MeshBatch& b = pass_->opaque.emplace_back();
        b.mesh = system_.MeshFor(mesh);
        b.material = Params(material);
    }
    pass_->opaque[it->second].models.push_back(model);
}

plat::DynamicBatch& RenderQueue::Dynamic(const plat::MaterialParams& p) {
    // Only the last batch is compared, which keeps the drawing order: materials A, B, A give three
    // batches, not two.
    if (pass_->dynamic.empty() || !(pass_->dynamic.back().material == p)) {
        plat::DynamicBatch& b = pass_->dynamic.emplace_back();
        b.material = p;
        return b;
    }
    return pass_->dynamic.back();
}

void RenderQueue::Finish() {
    // Farthest first, so nearer surfaces blend over those behind them. Equal distances keep the
    // order they were added in.
    std::stable_sort(transparent_.begin(), transparent_.end(), [](const Sorted& a, const Sorted& b) { return a.distance > b.distance; });
    for (auto& t : transparent_) pass_->transparent.push_back(std::move(t.batch));
    transparent_.clear();
    pass_ = nullptr;
}

}  // namespace eng
