#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace eng {
class Transform;
class SpriteRenderer;
}

// A sprite background that trails the main camera by followWeight (x and y apart) and jumps to
// the camera's x once it is a whole texture width away, so a repeating picture never runs out.
class ParallaxBackground : public eng::Component {
public:
    eng::Ref<eng::Transform> mainCameraTrans;
    glm::vec3 lastCameraPosition{0.0f};
    float textureUnitSizeX = 0.0f;
    glm::vec2 followWeight{0.0f};

    // Scales the sprite so its drawn height is its texture's full height, width unchanged.
    void ReastSize();

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    eng::SpriteRenderer* Sprite() const;
    bool bound_ = false;
};
