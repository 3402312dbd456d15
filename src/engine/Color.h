#pragma once
#include "platform/Image.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {

// Colours are linear RGBA floats in 0..1, like the shader values they feed.
using Color = glm::vec4;

inline plat::Rgba8 ToRgba8(const Color& c) {
    auto b = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

inline Color FromRgba8(plat::Rgba8 c) { return Color(c.r, c.g, c.b, c.a) / 255.0f; }

// "#rrggbb" or "#rrggbbaa"; nullopt for anything else.
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace eng
