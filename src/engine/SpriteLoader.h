#pragma once
#include "engine/Sprite.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace eng {

class Resources;

// Makes sprites from picture files, so that icons load by path like any other asset:
// Resources::Load<Sprite>("Icon/Skin/Skin_01") decodes <root>/Icon/Skin/Skin_01.png.
class SpriteLoader {
public:
    // A sprite over the whole picture; null, logged with the path, when the bytes are no picture.
    static std::shared_ptr<Sprite> FromBytes(std::span<const std::uint8_t> bytes, std::string_view path);
    // Sprites that are not registered come from the bytes at their path.
    static void Install(Resources& resources);
};

}  // namespace eng
