#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/CarFXType.h"

#include <glm/vec3.hpp>

namespace eng {
class Transform;
}

// A vehicle that drives in a loop: against its axis at a speed set by the map's scale, jumping
// back to Max once it passes Min.
class BaseCar : public eng::Component {
public:
    bool IsMove = true;
    glm::vec3 FX{0, 0, 1};
    float Min = 0;  // wrap threshold on the axis, world units after scaling
    float Max = 0;  // where the car jumps back to
    float Speed = 0;
    eng::Ref<eng::Transform> Tra;
    CarFXType CarFX = CarFXType::Z;

    BaseCar() = default;
    BaseCar(const BaseCar&) = default;

    // Which axis a car turned by yRotation degrees (local y) drives on: X strictly between 80
    // and 100 degrees, Z otherwise.
    static CarFXType AxisFor(float yRotation);

    void Awake() override;
    void Update() override;
};
