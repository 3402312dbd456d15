/*
 * Decodes picture bytes into a sprite named after the last part of its path, and plugs that in as
 * the loader for sprites. A failed read or decode ends as null.
 */
#include "engine/SpriteLoader.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "platform/Image.h"

#include <string>

namespace eng {

std::shared_ptr<Sprite> SpriteLoader::FromBytes(std::span<const std::uint8_t> bytes, std::string_view path) {
    std::string error;
    std::optional<plat::Image> image = plat::Image::Decode(bytes, &error);
    if (!image) {
        Log::Error("Sprite: cannot decode '{}': {}", path, error);
        return nullptr;
    }
    auto sprite = Sprite::Make(Texture::Make(std::move(*image)));
    sprite->name = std::string(path.substr(path.rfind('/') + 1));  // npos + 1 is 0: the whole path
    return sprite;
}

void SpriteLoader::Install(Resources& resources) {
    // The stored loader reads through this pointer later, so resources must outlive the loader.
    Resources* r = &resources;
    resources.SetLoader<Sprite>([r](std::string_view path) -> std::shared_ptr<Sprite> {
        std::optional<Resources::Bytes> bytes = r->LoadBytes(path);
        return bytes ? FromBytes(*bytes, path) : nullptr;
    });
}

}  // namespace eng
