#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Quads2D.h"
#include "engine/Rect.h"
#include "platform/RenderTypes.h"

#include <glm/glm.hpp>

#include <memory>

namespace eng {

class RectTransform;
class RenderSystem;

// Base of everything a canvas draws (images, raw images, texts). Its object needs a
// RectTransform, and holds at most one graphic. The geometry is kept in the graphic's own space
// and rebuilt only when something it shows changes (colour, rectangle, canvas scale, content);
// the canvas places it each frame.
class Graphic : public Component {
public:
    Graphic() = default;
    Graphic(const Graphic& other);

    const Color& color() const { return color_; }
    void set_color(const Color& c) { SetDirty(color_, c); }
    // Multiplies the colour while drawing; a selectable's colour transition sets it.
    const Color& tint() const { return tint_; }
    void CrossFadeColor(const Color& tint) { SetDirty(tint_, tint); }
    // Its colour multiplies the graphic's, its "SHINE_ON" keyword adds the moving shine.
    // After editing a shared material, call SetVerticesDirty on the graphics using it.
    const std::shared_ptr<Material>& material() const { return material_; }
    void set_material(std::shared_ptr<Material> m);
    // Whether the event system can hit it. A hit stops the ray: a raycast target in front blocks
    // the ones behind it, whether or not it takes pointer events itself.
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    // Whether a point of its rectangle, in this graphic's own space, hits it: all do by default.
    virtual bool Raycast(glm::vec2 /*localPoint*/) const { return true; }

    void SetVerticesDirty() { dirty_ = true; }
    // The geometry for its rectangle (the RectTransform's), in this graphic's own space, on a
    // canvas of pixelScale pixels per unit; rebuilt only when stale.
    const plat::Layer2D& Mesh(const Rect& rect, float pixelScale);
    // How many times the geometry was built (it is kept while nothing it shows changes).
    int meshBuildCount() const { return meshBuilds_; }
    // The texture the geometry samples; 0 is plain white.
    virtual plat::TextureHandle ResolveTexture(RenderSystem& /*render*/) { return 0; }

protected:
    void Awake() override;
    void OnDestroy() override;

    // Fills the geometry for rect, in this graphic's own space.
    virtual void OnPopulateMesh(Quads2D& q, const Rect& rect, float pixelScale) = 0;
    // True when the geometry is stale for a reason only the graphic sees (a text laid out in
    // pixels on a canvas of another scale, a glyph atlas that grew).
    virtual bool MeshOutdated(float /*pixelScale*/) const { return false; }
    // tint × the material's colour, and the colour times that.
    Color DrawTint() const;
    Color DrawColor() const { return color_ * DrawTint(); }
    bool shine() const;
    template <class T>
    void SetDirty(T& field, const T& value) {
        if (field == value) return;
        field = value;
        dirty_ = true;
    }

private:
    Color color_{1.0f};
    Color tint_{1.0f};
    std::shared_ptr<Material> material_;
    plat::Layer2D mesh_;
    Rect meshRect_;
    int meshBuilds_ = 0;
    bool dirty_ = true;
};

}  // namespace eng
