#pragma once
#include "platform/GlyphAtlas.h"
#include "platform/Image.h"
#include "platform/RichText.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace plat {

enum class HorizontalAlign : std::uint8_t { Left, Center, Right };
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };
enum class TextOverflow : std::uint8_t { Overflow, Clip };

struct TextStyle {
    float size = 32.0f;  // em size in pixels, rounded to whole pixels
    Rgba8 colour{255, 255, 255, 255};
    // The box the text is laid out in, pixels. A side of 0 is unbounded: no wrapping at width 0,
    // no clipping along a 0 side.
    float boxWidth = 0.0f;
    float boxHeight = 0.0f;
    HorizontalAlign alignH = HorizontalAlign::Left;
    VerticalAlign alignV = VerticalAlign::Top;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Overflow;
    float lineSpacing = 1.0f;  // times the font's line height
    bool richText = true;
};

struct GlyphQuad {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // pixels from the box's top-left corner, y down
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas pixels; divide by the atlas size when drawing
    Rgba8 colour;
};

struct TextLayoutResult {
    std::vector<GlyphQuad> quads;
    float width = 0.0f;   // widest line, trailing spaces not counted
    float height = 0.0f;  // first line's ascent to last line's descent
    int lineCount = 0;
};

// Lays UTF-8 text out into glyph quads over a GlyphAtlas, rasterising glyphs it has not seen.
// Lines break at '\n' and, when wrapping, at spaces and next to CJK characters (not before closing
// or after opening punctuation); a word wider than the box breaks between characters. For the
// widest line without wrapping, lay out with wrap off.
class TextLayout {
public:
    explicit TextLayout(GlyphAtlas& atlas) : atlas_(atlas) {}

    // Reuses out's storage.
    void Layout(std::string_view text, const TextStyle& style, TextLayoutResult& out);
    TextLayoutResult Layout(std::string_view text, const TextStyle& style);

    GlyphAtlas& atlas() const { return atlas_; }

private:
    struct Line {
        std::size_t begin = 0, end = 0;
        float width = 0.0f;
    };
    void BreakLines(int pixelSize, float maxWidth);
    void EmitQuads(const TextStyle& style, float ascent, float lineAdvance, TextLayoutResult& out) const;

    GlyphAtlas& atlas_;
    // Scratch kept between calls so laying out allocates only when text grows.
    std::vector<StyledChar> chars_;
    std::vector<const GlyphAtlas::Glyph*> glyphs_;
    std::vector<float> x_;
    std::vector<Line> lines_;
};

}  // namespace plat
