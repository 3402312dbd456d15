#include "engine/Image.h"

#include "engine/RenderSystem.h"

#include <algorithm>
#include <cmath>

namespace eng {

void Image::set_fillAmount(float amount) { SetDirty(fillAmount_, std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f)); }

plat::TextureHandle Image::ResolveTexture(RenderSystem& render) {
    return sprite_ && sprite_->texture() ? render.TextureFor(*sprite_->texture()) : 0;
}

void Image::OnPopulateMesh(Quads2D& q, const Rect& rect, float /*pixelScale*/) {
    const glm::vec4 r(rect.x, rect.y, rect.x + rect.width, rect.y + rect.height);
    const Color c = DrawColor();
    const Texture* tex = sprite_ ? sprite_->texture().get() : nullptr;
    if (!tex || tex->width() <= 0 || tex->height() <= 0) {
        if (type_ == Type::Filled) q.Filled(r, {0, 0, 1, 1}, c, fillMethod_, fillAmount_, fillOrigin_, fillClockwise_, 0, shine());
        else q.Quad(r, {0, 0, 1, 1}, c, 0, shine());
        return;
    }
    // Sprite rectangles count rows from the top of the texture, and texture rows run top down,
    // so the bottom of the quad takes the larger v.
    const glm::vec2 texSize(tex->width(), tex->height());
    const glm::vec4& s = sprite_->rect();
    const glm::vec4 uv(s.x / texSize.x, (s.y + s.w) / texSize.y, (s.x + s.z) / texSize.x, s.y / texSize.y);
    switch (type_) {
    case Type::Simple: q.Quad(r, uv, c, 0, shine()); break;
    case Type::Filled: q.Filled(r, uv, c, fillMethod_, fillAmount_, fillOrigin_, fillClockwise_, 0, shine()); break;
    case Type::Sliced: {
        // Borders are sprite pixels; a canvas unit holds pixelsPerUnit / 100 of them.
        const glm::vec4& b = sprite_->border();
        const float units = 100.0f / std::max(sprite_->pixelsPerUnit(), 1e-3f);
        const glm::vec4 uvBorder(b.x / texSize.x, -b.y / texSize.y, b.z / texSize.x, -b.w / texSize.y);
        q.Sliced(r, uv, b * units, uvBorder, c, 0, shine());
        break;
    }
    }
}

}  // namespace eng
