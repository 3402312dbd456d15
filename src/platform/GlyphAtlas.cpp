/*
 * Rasterises glyphs on first use and packs them into one RGBA picture. Get looks in the cache,
 * asks the font for coverage, finds room through Place, which may call Grow, and writes the
 * pixels. revision_ rises whenever the picture's pixels or height change.
 */
#include "platform/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace plat {

namespace {

constexpr int kPadding = 1;
constexpr Rgba8 kClear{255, 255, 255, 0};  // white so filtering at glyph edges never darkens
// Stands for every code point the font lacks, so they share one copy of the missing-glyph box.
constexpr char32_t kMissing = 0x110000;

// The size fills the upper 32 bits and the code point the lower, so equal characters at different
// sizes never collide.
std::uint64_t Key(char32_t cp, int pixelSize) {
    return (std::uint64_t(pixelSize) << 32) | std::uint64_t(cp);
}

}  // namespace

GlyphAtlas::GlyphAtlas(const Font& font, int width, int height, int maxHeight)
    : font_(font), image_(std::max(16, width), std::max(16, height), kClear),
      maxHeight_(std::max(image_.height(), maxHeight)) {}

int GlyphAtlas::PixelSize(float size) {
    if (!(size >= 1.0f)) return 1;  // also NaN
    return std::min(kMaxPixelSize, static_cast<int>(std::lround(size)));
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t cp, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const std::uint64_t key = Key(cp, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second;

    const int index = cp == kMissing ? 0 : font_.GlyphIndex(cp);
    // The box is cached under this key too, so the next request for cp skips the font lookup.
    if (index == 0 && cp != kMissing) return glyphs_[key] = Get(kMissing, pixelSize);

    Glyph g;
    g.index = index;
    g.advance = font_.Advance(index, static_cast<float>(pixelSize));
    font_.Rasterise(index, static_cast<float>(pixelSize), scratch_);
    g.xoff = scratch_.xoff;
    g.yoff = scratch_.yoff;
    // Blank glyphs and those that find no room are still cached with their advance, so placement
    // is not tried again.
    if (scratch_.width > 0 && scratch_.height > 0 && Place(scratch_.width, scratch_.height, g.x, g.y)) {
        g.width = scratch_.width;
        g.height = scratch_.height;
        for (int row = 0; row < g.height; ++row) {
            std::uint8_t* dst = image_.data() + (static_cast<std::size_t>(g.y + row) * image_.width() + g.x) * 4;
            const std::uint8_t* src = scratch_.coverage.data() + static_cast<std::size_t>(row) * g.width;
            // Only alpha is written; the colour stays white from kClear.
            for (int col = 0; col < g.width; ++col) dst[col * 4 + 3] = src[col];
        }
        ++revision_;
    }
    return glyphs_[key] = g;
}

// Shelf packing: glyphs of one size line up on a shelf about their height; a new shelf opens
// below the last one, growing the picture when needed.
bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
    const int w = width + kPadding;
    const int h = height + kPadding;
    if (w + kPadding > image_.width()) return false;
    Shelf* best = nullptr;
    for (Shelf& s : shelves_) {
        // A shelf may be a little too tall, but not wastefully so: h = 20 accepts heights 20 to
        // 27. The lowest one that fits wins.
        if (s.height >= h && s.height <= h + h / 4 + 2 && s.x + w <= image_.width() &&
            (!best || s.height < best->height)) {
            best = &s;
        }
    }
    if (!best) {
        if (nextShelfY_ + h > image_.height() && !Grow(nextShelfY_ + h)) return false;
        shelves_.push_back({nextShelfY_, h, kPadding});
        nextShelfY_ += h;
        best = &shelves_.back();
    }
    x = best->x;
    y = best->y;
    best->x += w;
    return true;
}

// Doubles the height up to maxHeight_: from 512, a need of 600 gives 1024, or 800 if that is the
// limit.
bool GlyphAtlas::Grow(int neededBottom) {
    if (neededBottom > maxHeight_) return false;
    int height = image_.height();
    while (height < neededBottom) height = std::min(maxHeight_, height * 2);
    Image grown(image_.width(), height, kClear);
    // The width is unchanged, so old rows keep their offsets and placed glyphs their positions.
    std::memcpy(grown.data(), image_.data(), image_.byteSize());
    image_ = std::move(grown);
    ++revision_;
    return true;
}

}  // namespace plat
