/*
 * Draws a shared mesh at its transform, and draws nothing while none is set, though WorldBounds
 * then still answers with a unit box.
 */
#pragma once
#include "engine/Mesh.h"
#include "engine/Renderer.h"

#include <memory>

namespace eng {

class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
    void set_mesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    // World-space box around the mesh.
    void WorldBounds(glm::vec3& center, glm::vec3& size) const;

    void Draw(RenderQueue& queue, const Camera& camera) override;

private:
    std::shared_ptr<Mesh> mesh_;
};

}  // namespace eng
