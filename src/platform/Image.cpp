/*
 * Holds a picture as one tightly packed block of bytes, four per pixel, and moves it to and from
 * encoded files through stb. Pixel reads and writes go through the same bounds check and index
 * formula, while Decode, WritePng and the row flip work on the block as a whole and rely on that
 * layout.
 */
#include "platform/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>

namespace plat {

// Negative sizes become 0. The buffer is sized from the members, not the arguments, which works
// because width_ and height_ are declared before pixels_.
Image::Image(int width, int height, Rgba8 fill)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4) {
    Fill(fill);
}

Rgba8 Image::At(int x, int y) const {
    // Outside the picture reads give transparent black and writes do nothing; IconPainter::Shadow
    // relies on this.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Image::Set(int x, int y, Rgba8 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

void Image::Fill(Rgba8 c) {
    for (std::size_t i = 0; i < pixels_.size(); i += 4) {
        pixels_[i] = c.r;
        pixels_[i + 1] = c.g;
        pixels_[i + 2] = c.b;
        pixels_[i + 3] = c.a;
    }
}

void Image::FlipVertically() {
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    // Stops at half the height, or the rows would be swapped back; an odd middle row stays put.
    for (int y = 0; y < height_ / 2; ++y) {
        std::swap_ranges(pixels_.begin() + static_cast<std::ptrdiff_t>(y * row),
                         pixels_.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         pixels_.begin() + static_cast<std::ptrdiff_t>((height_ - 1 - y) * row));
    }
}

std::optional<Image> Image::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
    const auto fail = [error](const char* reason) -> std::optional<Image> {
        if (error) *error = reason ? reason : "undecodable";
        return std::nullopt;
    };
    if (bytes.empty()) return fail("no bytes");
    // stb counts in int: a larger buffer would wrap to a negative length.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return fail("too large");
    int w = 0, h = 0, n = 0;
    // The final 4 asks for RGBA whatever the source holds, so the result matches the image's byte
    // size.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &n, 4);
    if (!data) return fail(stbi_failure_reason());
    Image img(w, h);
    std::memcpy(img.data(), data, img.byteSize());
    stbi_image_free(data);
    return img;
}

bool Image::WritePng(const std::string& path, std::string* error) const {
    if (empty()) {
        if (error) *error = "the picture is empty";
        return false;
    }
    // Cleared so that an older error is not reported as the reason.
    errno = 0;
    if (!stbi_write_png(path.c_str(), width_, height_, 4, pixels_.data(), width_ * 4)) {
        if (error) *error = errno ? std::strerror(errno) : "write failed";
        return false;
    }
    return true;
}

}  // namespace plat
