/*
 * Computes a mesh's world box, culls with it and queues what is visible; a fallback mesh is drawn
 * with the fallback material instead of the renderer's own.
 */
#include "engine/MeshRenderer.h"

#include "engine/RenderQueue.h"
#include "engine/Transform.h"

namespace eng {

void MeshRenderer::WorldBounds(glm::vec3& center, glm::vec3& size) const {
    const glm::mat4& m = transform()->localToWorldMatrix();
    const glm::vec3 lo = mesh_ ? mesh_->boundsMin() : glm::vec3(-0.5f), hi = mesh_ ? mesh_->boundsMax() : glm::vec3(0.5f);
    const glm::vec3 c = (lo + hi) * 0.5f, e = (hi - lo) * 0.5f;
    // The box of a transformed box: centre moves, extents add up by absolute matrix entries.
    center = glm::vec3(m * glm::vec4(c, 1.0f));
    // A box of size (2, 1, 1) turned 90 degrees about z gives size (1, 2, 1); signed entries could
    // cancel and shrink it.
    const glm::mat3 a(glm::abs(glm::vec3(m[0])), glm::abs(glm::vec3(m[1])), glm::abs(glm::vec3(m[2])));
    size = 2.0f * (a * e);
}

void MeshRenderer::Draw(RenderQueue& queue, const Camera& /*camera*/) {
    if (!mesh_) return;
    glm::vec3 center, size;
    WorldBounds(center, size);
    if (!queue.Visible(center, size)) return;
    const Material& material = mesh_->isFallback() ? *Material::Fallback() : DrawMaterial();
    queue.AddMesh(*mesh_, material, transform()->localToWorldMatrix(), center);
}

}  // namespace eng
