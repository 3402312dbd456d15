#pragma once
#include "engine/Ref.h"
#include "game/IState.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

class ActiveUnit;
class BasePlayer;

namespace eng {
class Rigidbody;
class Transform;
}  // namespace eng

// Fleeing: every frame straight away from the slime, level, at the unit's speed, turning to face
// the way it runs; back to Prepare once the slime is RunRange away.
class UnitRunState : public IState {
public:
    glm::vec3 TargetPos{0.0f};
    eng::Ref<eng::Rigidbody> rigidbody;
    glm::vec3 FX{0.0f};
    glm::quat TargetQuaternion{1.0f, 0.0f, 0.0f, 0.0f};
    eng::Transform* AITra = nullptr;

    UnitRunState(ActiveUnit* unit, BasePlayer* player);

    void OnEnter() override;
    void OnUpdate() override;
    void OnFreeUpdate() override;
    void OnExit() override {}
    void OnCustomEvent(const std::string& /*key*/) override {}

private:
    void Aim();

    ActiveUnit* unit_;
    eng::Ref<BasePlayer> player_;
    // The pose last asked of the body, and the physics clock when it was asked.
    bool hasMove_ = false;
    double movedAt_ = 0;
    glm::vec3 movePos_{0.0f};
    glm::quat moveRot_{1.0f, 0.0f, 0.0f, 0.0f};
};
