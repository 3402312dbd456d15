#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plat {

// Vertical metrics at a pixel size; y grows down, so ascent is above the baseline and descent
// (negative) below it, as in the font file.
struct FontVMetrics {
    float ascent = 0.0f;
    float descent = 0.0f;
    float lineGap = 0.0f;
};

// Coverage (0..255) of one glyph, rows top to bottom. xoff/yoff go from the pen on the baseline to
// the top-left pixel.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int xoff = 0;
    int yoff = 0;
    std::vector<std::uint8_t> coverage;
};

// A TrueType font or one face of a collection (.ttc), read whole into memory. Pixel sizes are em
// sizes: a size of 32 makes an ideograph about 32 pixels wide.
class Font {
public:
    static constexpr const char* kDebianPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
    static constexpr const char* kDefaultFamily = "WenQuanYi Micro Hei";

    // Where fontconfig finds the default family, else the Debian path (which may not exist either;
    // Load then says so).
    static std::string FindDefaultPath();
    // Null with the reason, naming the path, in error when the file cannot be read or is not a
    // font with that face.
    static std::unique_ptr<Font> Load(const std::string& path, std::string* error = nullptr, int faceIndex = 0);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& path() const { return path_; }
    // 0 when the font has no glyph for cp; glyph 0 draws the font's missing-glyph box.
    int GlyphIndex(char32_t cp) const;
    FontVMetrics VMetrics(float pixelSize) const;
    float Advance(int glyph, float pixelSize) const;
    float Kerning(int left, int right, float pixelSize) const;
    // Reuses out's storage; a blank glyph (space) comes back 0x0.
    void Rasterise(int glyph, float pixelSize, GlyphBitmap& out) const;

private:
    struct Impl;
    Font(std::string path, std::unique_ptr<Impl> impl);

    std::string path_;
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat
