/*
 * Draws one quad from either a texture or a render target. Each setter drops the other source, so
 * at most one is held, and ResolveTexture gives 0 when there is none.
 */
#include "engine/RawImage.h"

#include "engine/RenderSystem.h"

namespace eng {

void RawImage::set_texture(std::shared_ptr<Texture> texture) {
    target_.reset();
    texture_ = std::move(texture);
    SetVerticesDirty();
}

void RawImage::set_renderTexture(std::shared_ptr<RenderTexture> target) {
    texture_.reset();
    target_ = std::move(target);
    SetVerticesDirty();
}

plat::TextureHandle RawImage::ResolveTexture(RenderSystem& render) {
    if (texture_) return render.TextureFor(*texture_);
    if (target_) return render.TextureFor(*target_);
    return 0;
}

void RawImage::OnPopulateMesh(Quads2D& q, const Rect& rect, float /*pixelScale*/) {
    // Render targets keep GL's bottom-up rows; pictures are uploaded top row first.
    const glm::vec2 lo = uvRect_.min(), hi = uvRect_.max();
    // For the full uvRect, a picture gets v = 1 at the bottom edge and 0 at the top, while a
    // render target gets 0 and 1.
    const glm::vec4 uv = target_ ? glm::vec4(lo.x, lo.y, hi.x, hi.y) : glm::vec4(lo.x, 1.0f - lo.y, hi.x, 1.0f - hi.y);
    q.Quad({rect.x, rect.y, rect.x + rect.width, rect.y + rect.height}, uv, DrawColor(), 0, shine());
}

}  // namespace eng
