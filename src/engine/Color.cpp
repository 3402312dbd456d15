/*
 * Turns an HTML hex colour string into a Color, giving nullopt for malformed text.
 */
#include "engine/Color.h"

namespace eng {

std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    auto hex = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Alpha stays 1 when only six digits are given: "#ff8000" yields 1, 128/255 (about 0.502), 0
    // and 1.
    float v[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int hi = hex(text[1 + i * 2]), lo = hex(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        v[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color(v[0], v[1], v[2], v[3]);
}

}  // namespace eng
