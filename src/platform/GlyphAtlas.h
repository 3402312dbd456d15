#pragma once
#include "platform/Font.h"
#include "platform/Image.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace plat {

// One picture holding every glyph drawn so far: white, coverage in alpha, 1 px apart. Glyphs are
// rasterised on first use per (code point, whole pixel size). When it is full it grows downwards,
// copying the old rows, so a position once handed out stays valid; revision() changes with every
// pixel change so the renderer knows to upload again. The font must outlive the atlas.
class GlyphAtlas {
public:
    struct Glyph {
        int x = 0, y = 0, width = 0, height = 0;  // atlas pixels; 0x0 for blanks such as a space
        int xoff = 0, yoff = 0;                   // pen on the baseline to the top-left pixel, y down
        float advance = 0.0f;
        int index = 0;  // the font's glyph index, for kerning
    };

    static constexpr int kMaxPixelSize = 256;

    // maxHeight is the tallest the picture may grow (the renderer's texture size limit).
    explicit GlyphAtlas(const Font& font, int width = 1024, int height = 256, int maxHeight = 4096);

    // Sizes are bucketed to whole pixels, 1..kMaxPixelSize.
    static int PixelSize(float size);
    // The glyph for cp at a bucketed size; references stay valid for the atlas's lifetime. A
    // glyph that does not fit even at maxHeight comes back blank (it still advances the pen).
    const Glyph& Get(char32_t cp, int pixelSize);

    const Font& font() const { return font_; }
    const Image& image() const { return image_; }
    std::uint64_t revision() const { return revision_; }
    std::size_t glyphCount() const { return glyphs_.size(); }

private:
    struct Shelf {
        int y = 0, height = 0, x = 0;
    };
    bool Place(int width, int height, int& x, int& y);
    bool Grow(int neededBottom);

    const Font& font_;
    Image image_;
    int maxHeight_;
    std::uint64_t revision_ = 0;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::vector<Shelf> shelves_;
    int nextShelfY_ = 1;
    GlyphBitmap scratch_;
};

}  // namespace plat
