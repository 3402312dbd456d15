#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

#include <glm/vec3.hpp>

namespace eng {
class Rigidbody2D;
}

// Extra gravity for one 2D body: Value times the 2D world's, added as a force each step.
class Gravity2DControl : public eng::Component {
public:
    float Value = 0;
    glm::vec3 GravityScale{0.0f};
    eng::Ref<eng::Rigidbody2D> rb;

    void Init(float value);

    void Awake() override;
    void FixedUpdate() override;
};
