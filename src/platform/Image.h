#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace plat {

struct Rgba8 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    friend bool operator==(const Rgba8&, const Rgba8&) = default;
};

// A CPU picture in 8-bit RGBA, rows top to bottom. Textures, glyph atlases, drawn icons and
// screenshots all pass through it.
class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba8 fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    std::uint8_t* data() { return pixels_.data(); }
    const std::uint8_t* data() const { return pixels_.data(); }
    std::size_t byteSize() const { return pixels_.size(); }

    Rgba8 At(int x, int y) const;
    void Set(int x, int y, Rgba8 c);
    void Fill(Rgba8 c);
    // Mirrors the rows; GL reads pictures bottom row first.
    void FlipVertically();

    // PNG from memory (any format stb understands, converted to RGBA); nullopt when undecodable,
    // with the reason in error.
    static std::optional<Image> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    // Writes a PNG; false with the reason in error when the file cannot be written.
    bool WritePng(const std::string& path, std::string* error = nullptr) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace plat
