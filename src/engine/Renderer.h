#pragma once
#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/MaterialPropertyBlock.h"

#include <glm/glm.hpp>

#include <memory>

namespace eng {

class Camera;
class RenderQueue;

// Base of everything drawn in the 3D world. Enabled renderers on active objects register with
// the render system; each frame it asks them to add what the camera sees.
class Renderer : public Component {
public:
    Renderer() = default;
    Renderer(const Renderer& other);

    const std::shared_ptr<Material>& sharedMaterial() const { return sharedMaterial_; }
    void set_sharedMaterial(std::shared_ptr<Material> m) { sharedMaterial_ = std::move(m); }
    // This renderer's own copy of its material, made on first use, so changes stay local.
    const std::shared_ptr<Material>& material();

    // This renderer's values over its material's (copied out and written back whole).
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = propertyBlock_; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
    // The block's value if it has one, else the material's.
    float GetFloat(std::string_view name) const;

    // The material to draw with: the fallback when none is set.
    const Material& DrawMaterial() const;

    virtual void Draw(RenderQueue& queue, const Camera& camera) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Material> sharedMaterial_;
    std::shared_ptr<Material> ownMaterial_;  // the copy material() made, to know it is ours
    MaterialPropertyBlock propertyBlock_;
};

}  // namespace eng
