/*
 * Ties a graphic to its RectTransform and caches its geometry between draws. Awake claims the
 * transform's single graphic slot and OnDestroy gives it back. Changes only raise dirty_, and Mesh
 * rebuilds the next time geometry is asked for.
 */
#include "engine/Graphic.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"

namespace eng {

Graphic::Graphic(const Graphic& other)
    : Component(other), raycastTarget(other.raycastTarget), color_(other.color_), tint_(other.tint_), material_(other.material_) {}

void Graphic::Awake() {
    RectTransform* rt = rectTransform();
    if (!rt) {
        Log::Error("GUI: '{}' has a graphic but no RectTransform; it is not drawn", gameObject()->name());
        return;
    }
    if (rt->graphic_ && rt->graphic_ != this) {
        Log::Error("GUI: '{}' already has a graphic; the second one is not drawn", gameObject()->name());
        return;
    }
    rt->graphic_ = this;
}

void Graphic::OnDestroy() {
    // A second graphic that was refused the slot must not clear the first one's claim.
    if (RectTransform* rt = rectTransform(); rt && rt->graphic_ == this) rt->graphic_ = nullptr;
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

void Graphic::set_material(std::shared_ptr<Material> m) {
    if (m == material_) return;
    material_ = std::move(m);
    dirty_ = true;
}

Color Graphic::DrawTint() const { return material_ ? tint_ * material_->color() : tint_; }

bool Graphic::shine() const { return material_ && material_->IsKeywordEnabled("SHINE_ON"); }

const plat::Layer2D& Graphic::Mesh(const Rect& r, float pixelScale) {
    // A new pixelScale alone does not cause a rebuild; a graphic whose geometry depends on it has
    // to report that through MeshOutdated.
    if (dirty_ || r != meshRect_ || MeshOutdated(pixelScale)) {
        dirty_ = false;
        ++meshBuilds_;
        meshRect_ = r;
        mesh_.vertices.clear();
        mesh_.indices.clear();
        mesh_.batches.clear();
        Quads2D q(mesh_);
        OnPopulateMesh(q, r, pixelScale);
    }
    return mesh_;
}

}  // namespace eng
