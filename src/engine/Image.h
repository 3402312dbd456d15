#pragma once
#include "engine/Graphic.h"
#include "engine/Sprite.h"

#include <memory>

namespace eng {

// A sprite (or a plain rectangle without one) in the graphic's colour: stretched over the
// rectangle, 9-sliced by the sprite's borders, or filled part-way for bars and cool-downs.
class Image : public Graphic {
public:
    enum class Type : std::uint8_t { Simple, Sliced, Filled };
    using FillMethod = Quads2D::Fill;

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void set_sprite(std::shared_ptr<Sprite> sprite) { SetDirty(sprite_, sprite); }
    Type type() const { return type_; }
    void set_type(Type type) { SetDirty(type_, type); }
    FillMethod fillMethod() const { return fillMethod_; }
    void set_fillMethod(FillMethod method) { SetDirty(fillMethod_, method); }
    // 0..1; values outside are clamped, NaN (a ratio over nothing) is 0.
    float fillAmount() const { return fillAmount_; }
    void set_fillAmount(float amount);
    // Horizontal: 0 fills from the left, 1 from the right; vertical: 0 from the bottom, 1 from the top.
    int fillOrigin() const { return fillOrigin_; }
    void set_fillOrigin(int origin) { SetDirty(fillOrigin_, origin); }
    // Radial fills sweep from the top, clockwise unless this is off.
    bool fillClockwise() const { return fillClockwise_; }
    void set_fillClockwise(bool clockwise) { SetDirty(fillClockwise_, clockwise); }

    plat::TextureHandle ResolveTexture(RenderSystem& render) override;

protected:
    void OnPopulateMesh(Quads2D& q, const Rect& rect, float pixelScale) override;

private:
    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
};

}  // namespace eng
