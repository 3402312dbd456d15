#pragma once
#include "engine/Color.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"

#include <memory>

namespace eng {

// A sprite as a quad in the object's xy plane, sized by its pixels per unit, drawn see-through.
// Without a material it uses a plain sprite material.
class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color{1.0f};
    bool flipX = false;
    bool flipY = false;

    // Size in local units (the sprite's pixels over its pixels per unit).
    glm::vec2 size() const;
    void Draw(RenderQueue& queue, const Camera& camera) override;
};

}  // namespace eng
