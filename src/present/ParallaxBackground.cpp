/*
 * Moves a background by a weighted share of the camera's movement. OnEnable binds the main camera
 * once and records its position and the picture's world width; LateUpdate then works from the
 * change since the previous frame. If no camera exists at that moment, the background stands still
 * until a later enable finds one.
 */
#include "present/ParallaxBackground.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

#include <cmath>

eng::SpriteRenderer* ParallaxBackground::Sprite() const {
    auto* sr = gameObject()->GetComponent<eng::SpriteRenderer>();
    // Both callers divide by pixelsPerUnit, so a sprite without a positive value counts as none.
    return sr && sr->sprite && sr->sprite->texture() && sr->sprite->pixelsPerUnit() > 0.0f ? sr : nullptr;
}

void ParallaxBackground::OnEnable() {
    if (bound_) return;
    eng::Camera* cam = eng::Camera::main();
    if (!cam) {
        eng::Log::Warning("ParallaxBackground '{}': no main camera to trail", gameObject()->name());
        return;
    }
    bound_ = true;
    mainCameraTrans = cam->transform();
    lastCameraPosition = mainCameraTrans->position();
    if (eng::SpriteRenderer* sr = Sprite()) {
        const auto& sprite = *sr->sprite;
        // For example, 1024 pixels at 100 per unit and scale 2 make 20.48 units.
        textureUnitSizeX =
            static_cast<float>(sprite.texture()->width()) / sprite.pixelsPerUnit() * transform()->localScale().x;
    }
}

void ParallaxBackground::LateUpdate() {
    if (!mainCameraTrans) return;
    const glm::vec3 cam = mainCameraTrans->position();
    const glm::vec3 moved = cam - lastCameraPosition;
    // Weight 1 keeps pace with the camera; 0 stays put in the world.
    glm::vec3 p = transform()->position() + glm::vec3(moved.x * followWeight.x, moved.y * followWeight.y, 0.0f);
    // Without a texture width there is nothing to repeat.
    if (textureUnitSizeX > 0.0f && std::abs(cam.x - p.x) >= textureUnitSizeX) p.x = cam.x;
    transform()->set_position(p);
    lastCameraPosition = cam;
}

void ParallaxBackground::ReastSize() {
    eng::SpriteRenderer* sr = Sprite();
    if (!sr || sr->size().y <= 0.0f) return;
    const float fullHeight = static_cast<float>(sr->sprite->texture()->height()) / sr->sprite->pixelsPerUnit();
    glm::vec3 s = transform()->localScale();
    s.y = fullHeight / sr->size().y;
    transform()->set_localScale(s);
}
