#pragma once
#include "engine/Component.h"

#include <glm/vec3.hpp>

#include <functional>

namespace eng {
class Transform;
}

// A point that wanders around its object: it glides to a random spot within Value on each axis
// (local to the object) over 1..2 s, then picks the next. Value 0 keeps it on the object.
class RandomMovePoint : public eng::Component {
public:
    float Value = 5;
    glm::vec3 Pos{0.0f};
    glm::vec3 OldPos{0.0f};
    glm::vec3 TargetPos{0.0f};
    float TimeValue = 0;
    float TimeScale = 0;
    std::function<void()> ChangeCB;
    eng::Transform* tra = nullptr;

    eng::Transform* Tra() const;
    // The wandering point in world space.
    glm::vec3 WorldPos() const;
    glm::vec3 Position() const;
    void set_Position(const glm::vec3& position);
    // Glides Pos from from to to over a random 1..2 s, then runs cb.
    void SetScaleChange(const glm::vec3& from, const glm::vec3& to, std::function<void()> cb);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Move();
    void OnUpdate();
    void Unregister();

    bool registered_ = false;
};
