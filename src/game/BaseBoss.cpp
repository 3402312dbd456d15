/*
 * Runs the boss's approach as a frame-hub registration that moving_ mirrors: Init adds it and
 * StopMove takes it away, so the two must change together. Each step moves the boss and tests the
 * attack line; crossing it goes through Attack, which ends the approach, and then tells whichever
 * game controllers exist that the game is lost. Death also goes through StopMove, so a dead boss
 * stays where it fell.
 */
#include "game/BaseBoss.h"

#include "core/GameSupport.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/DebugShowPoint.h"
#include "game/MainGameControl.h"
#include "run/RunGameControl.h"

void BaseBoss::Awake() {
    BaseCharacter::Awake();
    SpeedMultiple = 0.1f;
    if (eng::Transform* point = transform()->Find("AttackPoint")) AttackPoint = point->gameObject()->GetComponent<DebugShowPoint>();
    if (!AttackPoint) eng::Log::Warning("{}: no DebugShowPoint on its child AttackPoint; units aim at the boss itself", gameObject()->name());
}

void BaseBoss::OnDestroy() {
    StopMove();
    BaseCharacter::OnDestroy();
}

void BaseBoss::Init() {
    // A second call while walking would register OnUpdate twice and double the speed.
    if (IsDeath || moving_) return;
    moving_ = true;
    GameSupport::OnUpdate.Add(EvtListener(this, kUpdateTag, [this](EvtArgs) { OnUpdate(); }));
    SetBoolAnimator("Walk", true);
}

void BaseBoss::StopMove() {
    if (!moving_) return;
    moving_ = false;
    // The listener is identified by owner and tag, so it needs no callback here.
    GameSupport::OnUpdate.Remove(EvtListener(this, kUpdateTag, nullptr));
}

void BaseBoss::OnUpdate() {
    eng::Transform* t = transform();
    // At the starting multiple of 0.1 and Speed 10 this is one world unit per second.
    t->set_position(t->position() + glm::vec3(0.0f, 0.0f, -Speed * SpeedMultiple * eng::Time::deltaTime()));
    if (t->localPosition().z > AttackLine || IsDeath) return;
    Attack();
    if (BaseGameControl* control = MainGameControl::Inst) control->EndGame(false);
    if (RunGameControl* run = RunGameControl::Inst) run->EndGame(false);
}

glm::vec3 BaseBoss::AttackPos() {
    if (!AttackPoint) return transform()->position();
    return AttackPoint->RandomPosXY();
}

void BaseBoss::Attack() {
    StopMove();
    SetBoolAnimator("Walk", false);
    SetTriggerAnimator("Attack");
}

void BaseBoss::Death() {
    if (IsDeath) return;
    IsDeath = true;
    StopMove();
    SetBoolAnimator("Walk", false);
    SetTriggerAnimator("Death");
}

void BaseBoss::Hit() { SetTriggerAnimator("BeHit"); }

void BaseBoss::OnAttack(const std::string& /*key*/) {}
