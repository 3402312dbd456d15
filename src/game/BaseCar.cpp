/*
 * Moves a car along one world axis and wraps it round. Awake turns the authored numbers into world
 * units and picks the axis once; Update then relies on Speed, Min, Max and FX being final.
 */
#include "game/BaseCar.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/BaseMap.h"

#include <cmath>

namespace {
constexpr float kSpeedPerScale = 5.0f;
}  // namespace

CarFXType BaseCar::AxisFor(float yRotation) {
    // Euler angles come back from a quaternion with float noise: 80 may read 80.00001.
    float y = std::fmod(yRotation, 360.0f);
    // fmod keeps the sign, so -270 becomes 90 here and counts as X.
    if (y < 0) y += 360.0f;
    y = std::round(y * 1000.0f) / 1000.0f;
    return y > 80.0f && y < 100.0f ? CarFXType::X : CarFXType::Z;
}

void BaseCar::Awake() {
    Tra = transform();
    // The map's scale wins over the parent's; with neither it is 1. A scale of 2 gives speed 10
    // and doubles Min and Max.
    const BaseMap* map = gameObject()->GetComponentInParent<BaseMap>();
    const eng::Transform* scaleFrom = map ? map->transform() : transform()->parent();
    const float scale = scaleFrom ? scaleFrom->localScale().x : 1.0f;
    Speed = scale * kSpeedPerScale;
    Min *= scale;
    Max *= scale;
    if (!IsMove) return;
    CarFX = AxisFor(transform()->localEulerAngles().y);
    FX = CarFX == CarFXType::X ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
}

void BaseCar::Update() {
    if (!IsMove) return;
    glm::vec3 p = transform()->position() - FX * Speed * eng::Time::deltaTime();
    if (CarFX == CarFXType::X) {
        // The distance overshot past Min is dropped, so the car restarts exactly at Max.
        if (p.x < Min) p.x = Max;
    } else if (p.z < Min) {
        p.z = Max;
    }
    transform()->set_position(p);
}
