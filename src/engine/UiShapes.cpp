#include "engine/UiShapes.h"

#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "platform/IconPainter.h"
#include "platform/Image.h"

#include <array>
#include <functional>
#include <memory>
#include <utility>

namespace eng {

namespace {

constexpr plat::Rgba8 kWhite{255, 255, 255, 255};

void Add(Resources& resources, const char* path, int size, const std::function<void(plat::IconPainter&)>& paint,
         float border = 0.0f) {
    plat::Image image(size, size);
    plat::IconPainter painter(image);
    paint(painter);
    auto sprite = Sprite::Make(Texture::Make(std::move(image)));
    sprite->set_border(glm::vec4(border));
    resources.Register(path, sprite);
}

}  // namespace

void RegisterUiShapes(Resources& resources) {
    Add(resources, "UI/RoundRect", 64, [](plat::IconPainter& p) { p.RoundedRect({0, 0}, {64, 64}, 24, kWhite); }, 28.0f);
    Add(resources, "UI/Circle", 64, [](plat::IconPainter& p) { p.Circle({32, 32}, 31, kWhite); });
    Add(resources, "UI/Ring", 128, [](plat::IconPainter& p) { p.Ring({64, 64}, 62, 12, kWhite); });
    Add(resources, "UI/Triangle", 64, [](plat::IconPainter& p) {
        const std::array<glm::vec2, 3> corners{glm::vec2(8, 4), glm::vec2(8, 60), glm::vec2(60, 32)};
        p.Polygon(corners, kWhite);
    });
}

}  // namespace eng
