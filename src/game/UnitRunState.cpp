#include "game/UnitRunState.h"

#include "engine/Engine.h"
#include "engine/Rigidbody.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/ActiveUnit.h"
#include "game/BasePlayer.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

UnitRunState::UnitRunState(ActiveUnit* unit, BasePlayer* player)
    : rigidbody(unit->rigidbody), AITra(unit->transform()), unit_(unit), player_(player) {}

void UnitRunState::OnEnter() {
    if (eng::Rigidbody* body = rigidbody.get()) body->set_isKinematic(false);
    unit_->SetBoolAnimator("IsRun", true);
    Aim();
}

void UnitRunState::Aim() {
    BasePlayer* slime = player_.get();
    if (!slime) return;
    glm::vec3 away = unit_->Pos() - slime->Pos();
    away.y = 0;
    const float length = glm::length(away);
    FX = length < 0.00001f ? glm::vec3(0.0f) : away / length;
    TargetPos = unit_->Pos() + FX * 10.0f;
}

void UnitRunState::OnUpdate() {
    Aim();
    const float dt = eng::Time::deltaTime();
    eng::Rigidbody* body = rigidbody.get();
    // A body is moved at the next physics step; frames in between build on the pose already
    // asked for, else each would replace the last and the unit would slow with the frame rate.
    const double fixedTime = eng::Engine::Get().time().fixedTime;
    const bool pending = body && hasMove_ && movedAt_ == fixedTime;
    const glm::vec3 from = pending ? movePos_ : unit_->Pos();
    const glm::quat fromRot = pending ? moveRot_ : AITra->rotation();
    movePos_ = from + FX * unit_->Speed() * dt;
    moveRot_ = fromRot;
    // Face the way it runs, turning level at a fixed angular speed.
    glm::vec3 look = TargetPos - AITra->position();
    look.y = 0;
    if (glm::length(look) >= 0.00001f) {
        TargetQuaternion = eng::Transform::LookRotation(glm::normalize(look));
        const float cosHalf = std::min(1.0f, std::abs(glm::dot(fromRot, TargetQuaternion)));  // the short way round
        const float angle = glm::degrees(2.0f * std::acos(cosHalf));
        const float step = ActiveUnit::kTurnSpeed * dt;
        moveRot_ = angle <= step ? TargetQuaternion : glm::slerp(fromRot, TargetQuaternion, step / angle);
    }
    if (!body) {
        AITra->set_rotation(moveRot_);
        return;
    }
    // Through the body: the pose it is moved to next step would undo a write to the transform.
    body->MovePosition(movePos_);
    body->MoveRotation(moveRot_);
    hasMove_ = true;
    movedAt_ = fixedTime;
}

void UnitRunState::OnFreeUpdate() {
    BasePlayer* slime = player_.get();
    if (slime && glm::distance(slime->Pos(), unit_->Pos()) >= unit_->RunRange) unit_->ChangeState(UnitState::Prepare);
}
