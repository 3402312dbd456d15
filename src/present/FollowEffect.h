#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

#include <glm/vec3.hpp>

// Keeps an effect at a moving transform plus an offset (a trail on the slime, a glow on a pickup).
class FollowEffect : public eng::Component {
public:
    eng::Ref<eng::Transform> Tra;
    eng::Ref<eng::Transform> Target;
    glm::vec3 Offset{0.0f};

    void SetTarget(eng::Transform* target, const glm::vec3& offset);

    void Awake() override;
    // Late, so the target has already moved this frame.
    void LateUpdate() override;
};
