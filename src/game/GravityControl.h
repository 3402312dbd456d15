#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

#include <glm/vec3.hpp>

namespace eng {
class Rigidbody;
}

// Extra gravity for one body: Value times the world's, felt alike whatever the mass.
class GravityControl : public eng::Component {
public:
    float Value = 0;
    glm::vec3 GravityScale{0.0f};
    eng::Ref<eng::Rigidbody> rb;

    void Init(float value);

    void Awake() override;
    void FixedUpdate() override;
};
