#include "ui/screens/ScreenTemplates.h"

#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "ui/ADPanel.h"
#include "ui/UIRoot.h"
#include "ui/screens/BossPanel.h"
#include "ui/screens/ClockPanel.h"
#include "ui/screens/DeathPanel.h"
#include "ui/screens/GamePanel.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace {

// A white picture whose alpha is the coverage of the shape with signed distance sdf (pixels,
// negative inside), smoothed over one pixel.
std::shared_ptr<eng::Sprite> Shape(int size, const std::function<float(glm::vec2)>& sdf, float border = 0.0f) {
    plat::Image image(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float coverage = std::clamp(0.5f - sdf(glm::vec2(x + 0.5f, y + 0.5f)), 0.0f, 1.0f);
            image.Set(x, y, {255, 255, 255, static_cast<std::uint8_t>(coverage * 255.0f + 0.5f)});
        }
    }
    auto sprite = eng::Sprite::Make(eng::Texture::Make(std::move(image)));
    sprite->set_border(glm::vec4(border));
    return sprite;
}

float RoundRect(glm::vec2 p, glm::vec2 center, glm::vec2 half, float radius) {
    const glm::vec2 q = glm::abs(p - center) - half + glm::vec2(radius);
    return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

// Distance to the triangle a, b, c through its edges' lines: exact along the edges, which is all
// the smoothing needs.
float Triangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    const glm::vec2 corners[] = {a, b, c};
    const glm::vec2 centroid = (a + b + c) / 3.0f;
    float d = -1e9f;
    for (int i = 0; i < 3; ++i) {
        const glm::vec2 from = corners[i];
        const glm::vec2 edge = corners[(i + 1) % 3] - from;
        glm::vec2 outward = glm::normalize(glm::vec2(edge.y, -edge.x));
        if (glm::dot(centroid - from, outward) > 0.0f) outward = -outward;
        d = std::max(d, glm::dot(p - from, outward));
    }
    return d;
}

}  // namespace

void ScreenTemplates::RegisterSprites(eng::Resources& resources) {
    resources.Register("UI/RoundRect", Shape(64, [](glm::vec2 p) { return RoundRect(p, glm::vec2(32.0f), glm::vec2(32.0f), 24.0f); }, 28.0f));
    resources.Register("UI/Circle", Shape(64, [](glm::vec2 p) { return glm::length(p - glm::vec2(32.0f)) - 31.0f; }));
    resources.Register("UI/Ring", Shape(128, [](glm::vec2 p) { return std::abs(glm::length(p - glm::vec2(64.0f)) - 56.0f) - 6.0f; }));
    resources.Register("UI/Triangle", Shape(64, [](glm::vec2 p) {
                           return Triangle(p, glm::vec2(8.0f, 4.0f), glm::vec2(8.0f, 60.0f), glm::vec2(60.0f, 32.0f));
                       }));
}

void RegisterGameScreens(eng::Resources& resources) {
    ScreenTemplates::RegisterSprites(resources);
    UIRoot::RegisterPanel<GamePanel>(resources);
    UIRoot::RegisterPanel<DeathPanel>(resources);
    UIRoot::RegisterPanel<ClockPanel>(resources);
    UIRoot::RegisterPanel<BossPanel>(resources);
    if (!resources.HasTemplate(UIRoot::PanelPath(ADPanel::kTypeName))) UIRoot::RegisterPanel<ADPanel>(resources);
}
