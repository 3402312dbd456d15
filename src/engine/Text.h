#pragma once
#include "engine/Graphic.h"
#include "platform/TextLayout.h"

#include <string>

namespace eng {

class TextSystem;

enum class TextAnchor : std::uint8_t {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
enum class HorizontalWrapMode : std::uint8_t { Wrap, Overflow };
enum class VerticalWrapMode : std::uint8_t { Truncate, Overflow };

// UTF-8 text in the game's font, laid out in its rectangle: size in canvas units, the graphic's
// colour (alpha fades without a new layout), alignment, wrapping, and <color=#rrggbb> tags. It is
// laid out at the screen's pixel size, so it stays sharp on every screen, and again only when
// the text, its style, its rectangle or the canvas scale changed.
class Text : public Graphic {
public:
    Text() = default;
    Text(const Text& other);

    const std::string& text() const { return text_; }
    void set_text(std::string text);
    int fontSize() const { return fontSize_; }
    void set_fontSize(int size) { SetDirty(fontSize_, size); }
    TextAnchor alignment() const { return alignment_; }
    void set_alignment(TextAnchor a) { SetDirty(alignment_, a); }
    HorizontalWrapMode horizontalOverflow() const { return horizontal_; }
    void set_horizontalOverflow(HorizontalWrapMode m) { SetDirty(horizontal_, m); }
    // Truncate leaves out glyphs below the rectangle.
    VerticalWrapMode verticalOverflow() const { return vertical_; }
    void set_verticalOverflow(VerticalWrapMode m) { SetDirty(vertical_, m); }
    bool supportRichText() const { return richText_; }
    void set_supportRichText(bool on) { SetDirty(richText_, on); }
    float lineSpacing() const { return lineSpacing_; }
    void set_lineSpacing(float spacing) { SetDirty(lineSpacing_, spacing); }

    // The last layout, in pixels (empty until the text was first drawn).
    const plat::TextLayoutResult& layout() const { return layout_; }
    // How many times the text was laid out (the layout is kept while nothing changes).
    int layoutCount() const { return layoutCount_; }

    plat::TextureHandle ResolveTexture(RenderSystem& render) override;

protected:
    void OnPopulateMesh(Quads2D& q, const Rect& rect, float pixelScale) override;
    bool MeshOutdated(float pixelScale) const override;

private:
    TextSystem& System();

    std::string text_;
    int fontSize_ = 40;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontal_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode vertical_ = VerticalWrapMode::Truncate;
    bool richText_ = true;
    float lineSpacing_ = 1.0f;

    TextSystem* system_ = nullptr;
    plat::TextLayoutResult layout_;
    plat::TextStyle laidStyle_;
    std::string laidText_;
    const void* laidAtlas_ = nullptr;
    bool laidOut_ = false;
    int layoutCount_ = 0;
    glm::ivec2 meshAtlasSize_{0};  // atlas size the uv were computed for
    float meshScale_ = 0.0f;
};

}  // namespace eng
