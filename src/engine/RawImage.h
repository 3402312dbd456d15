#pragma once
#include "engine/Graphic.h"
#include "engine/Texture.h"

#include <memory>

namespace eng {

// A whole texture, or what a camera drew into a render texture (3D previews inside screens).
class RawImage : public Graphic {
public:
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    void set_texture(std::shared_ptr<Texture> texture);
    const std::shared_ptr<RenderTexture>& renderTexture() const { return target_; }
    void set_renderTexture(std::shared_ptr<RenderTexture> target);
    // The part of the texture shown, as fractions with (0, 0) at its bottom left.
    const Rect& uvRect() const { return uvRect_; }
    void set_uvRect(const Rect& uv) { SetDirty(uvRect_, uv); }

    plat::TextureHandle ResolveTexture(RenderSystem& render) override;

protected:
    void OnPopulateMesh(Quads2D& q, const Rect& rect, float pixelScale) override;

private:
    std::shared_ptr<Texture> texture_;
    std::shared_ptr<RenderTexture> target_;
    Rect uvRect_{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace eng
