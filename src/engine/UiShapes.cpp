#include "engine/UiShapes.h"

#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "platform/IconPainter.h"
#include "platform/Image.h"

#include <algorithm>
#include <array>
#include <cmath>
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

// Opaque white with a clear disc touching the edges: tinted dark, it is the spotlight's hole, and
// plain rectangles around it darken the rest of the screen.
void AddHole(Resources& resources, const char* path, int size) {
    plat::Image image(size, size);
    const float centre = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - centre, static_cast<float>(y) + 0.5f - centre);
            const float alpha = std::clamp(d - (centre - 1.0f) + 0.5f, 0.0f, 1.0f);
            image.Set(x, y, plat::Rgba8{255, 255, 255, static_cast<std::uint8_t>(std::lround(alpha * 255.0f))});
        }
    }
    resources.Register(path, Sprite::Make(Texture::Make(std::move(image))));
}

// A white pointing hand, finger up, with a brown outline; its fingertip is at the top, 40% across.
void PaintHand(plat::IconPainter& p) {
    p.RoundedRect({40, 6}, {64, 70}, 12, kWhite);        // index finger
    p.RoundedRect({30, 52}, {106, 118}, 22, kWhite);     // palm and folded fingers
    p.RoundedRect({64, 46}, {84, 70}, 10, kWhite);
    p.RoundedRect({84, 52}, {104, 74}, 10, kWhite);
    p.Ellipse({28, 82}, {12, 22}, -0.5f, kWhite);        // thumb
    p.Outline(5.0f, plat::Rgba8{90, 58, 26, 255});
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
    AddHole(resources, "UI/FocusHole", 256);
    Add(resources, "UI/Hand", 128, PaintHand);
}

}  // namespace eng
