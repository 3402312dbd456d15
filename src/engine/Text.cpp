#include "engine/Text.h"

#include "engine/Engine.h"
#include "engine/TextSystem.h"

namespace eng {
namespace {

bool SameStyle(const plat::TextStyle& a, const plat::TextStyle& b) {
    return a.size == b.size && a.colour == b.colour && a.boxWidth == b.boxWidth && a.boxHeight == b.boxHeight &&
           a.alignH == b.alignH && a.alignV == b.alignV && a.wrap == b.wrap && a.overflow == b.overflow &&
           a.lineSpacing == b.lineSpacing && a.richText == b.richText;
}

glm::ivec2 AtlasSize(const plat::GlyphAtlas* atlas) {
    return atlas ? glm::ivec2(atlas->image().width(), atlas->image().height()) : glm::ivec2(0);
}

}  // namespace

Text::Text(const Text& other)
    : Graphic(other),
      text_(other.text_),
      fontSize_(other.fontSize_),
      alignment_(other.alignment_),
      horizontal_(other.horizontal_),
      vertical_(other.vertical_),
      richText_(other.richText_),
      lineSpacing_(other.lineSpacing_) {}

void Text::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    SetVerticesDirty();
}

TextSystem& Text::System() {
    if (!system_) system_ = &Engine::Get().Service<TextSystem>();
    return *system_;
}

plat::TextureHandle Text::ResolveTexture(RenderSystem& render) { return System().AtlasTexture(render); }

bool Text::MeshOutdated(float pixelScale) const {
    // The atlas grows when new glyphs arrive (uv are fractions of its size) or is replaced with the font.
    const plat::GlyphAtlas* atlas = system_ ? system_->atlas() : nullptr;
    return pixelScale != meshScale_ || laidAtlas_ != atlas || AtlasSize(atlas) != meshAtlasSize_;
}

void Text::OnPopulateMesh(Quads2D& q, const Rect& rect, float pixelScale) {
    TextSystem& system = System();
    const Color c = color();
    plat::TextStyle style;
    style.size = static_cast<float>(fontSize_) * pixelScale;
    style.colour = ToRgba8(Color(c.r, c.g, c.b, 1.0f));
    style.boxWidth = rect.width * pixelScale;
    style.boxHeight = rect.height * pixelScale;
    const int a = static_cast<int>(alignment_);
    style.alignH = static_cast<plat::HorizontalAlign>(a % 3);
    style.alignV = static_cast<plat::VerticalAlign>(a / 3);
    style.wrap = horizontal_ == HorizontalWrapMode::Wrap;
    style.overflow = vertical_ == VerticalWrapMode::Truncate ? plat::TextOverflow::Clip : plat::TextOverflow::Overflow;
    style.lineSpacing = lineSpacing_;
    style.richText = richText_;

    if (!laidOut_ || laidText_ != text_ || !SameStyle(style, laidStyle_) || laidAtlas_ != system.atlas()) {
        system.Layout(text_, style, layout_);
        laidText_ = text_;
        laidStyle_ = style;
        laidOut_ = true;
        ++layoutCount_;
    }
    // Layout may have created the atlas (first text) or grown it.
    meshScale_ = pixelScale;
    laidAtlas_ = system.atlas();
    meshAtlasSize_ = AtlasSize(system.atlas());
    if (layout_.quads.empty() || meshAtlasSize_.x == 0) return;

    // Glyph quads are pixels from the box's top-left, y down; the mesh is in canvas units, y up.
    // Glyphs carry the text colour (or their tag's) at full alpha; the alpha fades here.
    Color mult = DrawTint();
    mult.a *= c.a;
    const glm::vec2 inv = 1.0f / glm::vec2(meshAtlasSize_);
    const float k = 1.0f / pixelScale;
    const float left = rect.x, top = rect.y + rect.height;
    const bool shiny = shine();
    for (const plat::GlyphQuad& g : layout_.quads) {
        q.Quad({left + g.x0 * k, top - g.y1 * k, left + g.x1 * k, top - g.y0 * k}, {g.u0 * inv.x, g.v1 * inv.y, g.u1 * inv.x, g.v0 * inv.y},
               FromRgba8(g.colour) * mult, 0, shiny);
    }
}

}  // namespace eng
