/*
 * Keeps a renderer's material and registers it with the render system while it is enabled. Drawing
 * reads sharedMaterial_, which may be shared with others until material() swaps in a private copy.
 */
#include "engine/Renderer.h"

#include "engine/Engine.h"
#include "engine/RenderSystem.h"

namespace eng {

Renderer::Renderer(const Renderer& other)
    : Component(other), sharedMaterial_(other.sharedMaterial_), propertyBlock_(other.propertyBlock_) {
    // A clone made from an object whose material was copied gets a copy of its own.
    if (other.ownMaterial_ && other.sharedMaterial_ == other.ownMaterial_) {
        ownMaterial_ = std::make_shared<Material>(*other.ownMaterial_);
        sharedMaterial_ = ownMaterial_;
    }
}

const std::shared_ptr<Material>& Renderer::material() {
    // The second test catches a material set after the copy was made: the old copy no longer
    // counts, and the new material is copied in its place.
    if (!ownMaterial_ || sharedMaterial_ != ownMaterial_) {
        ownMaterial_ = std::make_shared<Material>(sharedMaterial_ ? *sharedMaterial_ : *Material::Fallback());
        sharedMaterial_ = ownMaterial_;
    }
    return sharedMaterial_;
}

float Renderer::GetFloat(std::string_view name) const {
    // A value in the block hides the material's, even when it is 0.
    if (propertyBlock_.HasFloat(name)) return propertyBlock_.GetFloat(name);
    return DrawMaterial().GetFloat(name);
}

const Material& Renderer::DrawMaterial() const { return sharedMaterial_ ? *sharedMaterial_ : *Material::Fallback(); }

void Renderer::OnEnable() { Engine::Get().Service<RenderSystem>().Add(this); }

void Renderer::OnDisable() { Engine::Get().Service<RenderSystem>().Remove(this); }

}  // namespace eng
