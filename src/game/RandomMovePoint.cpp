/*
 * Moves Pos from one random local spot to another for as long as the component is enabled. Each
 * glide ends by running its callback, which is Move again, so the chain feeds itself once OnEnable
 * has started it. The per-frame work hangs on a global update event, which is left on disable and
 * on destroy.
 */
#include "game/RandomMovePoint.h"

#include "core/GameSupport.h"
#include "engine/Engine.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include <algorithm>
#include <utility>

namespace {
constexpr int kUpdateTag = 1;
}

void RandomMovePoint::Awake() { tra = transform(); }

void RandomMovePoint::OnEnable() {
    if (Value == 0) return;
    Move();
    // The flag keeps a second enable from adding a second listener, which would run the glide at
    // double speed.
    if (!registered_) {
        GameSupport::OnUpdate.Add(EvtListener(this, kUpdateTag, [this](EvtArgs) { OnUpdate(); }));
        registered_ = true;
    }
}

void RandomMovePoint::OnDisable() { Unregister(); }

void RandomMovePoint::OnDestroy() { Unregister(); }

void RandomMovePoint::Unregister() {
    if (!registered_) return;
    GameSupport::OnUpdate.Remove(EvtListener(this, kUpdateTag, nullptr));
    registered_ = false;
}

void RandomMovePoint::Move() {
    eng::Random& random = eng::Engine::Get().random();
    const glm::vec3 next{random.Range(-Value, Value), random.Range(-Value, Value), random.Range(-Value, Value)};
    SetScaleChange(TargetPos, next, [this] { Move(); });
}

void RandomMovePoint::SetScaleChange(const glm::vec3& from, const glm::vec3& to, std::function<void()> cb) {
    // Move passes TargetPos itself as from, so it has to be copied before the next line overwrites
    // it.
    OldPos = from;
    TargetPos = to;
    const float duration = eng::Engine::Get().random().Range(1.0f, 2.0f);
    TimeValue = duration;
    TimeScale = 1.0f / duration;
    ChangeCB = std::move(cb);
}

void RandomMovePoint::OnUpdate() {
    if (TimeValue == 0) return;
    TimeValue -= eng::Time::deltaTime();
    // The factor falls from 1 to 0: with 0.5 s left of 2 s it is 0.25, so Pos is three quarters of
    // the way.
    Pos = TargetPos + (OldPos - TargetPos) * std::clamp(TimeValue * TimeScale, 0.0f, 1.0f);
    if (TimeValue <= 0.01f) {
        TimeValue = 0;
        Pos = TargetPos;
        // The callback is taken out before it runs because it stores the next one in ChangeCB;
        // clearing afterwards would end the wandering.
        if (auto cb = std::exchange(ChangeCB, nullptr)) cb();
    }
}

// Before its object is first active (tra not yet taken) the point answers for its transform.
eng::Transform* RandomMovePoint::Tra() const { return tra ? tra : transform(); }

glm::vec3 RandomMovePoint::WorldPos() const { return Value == 0 ? Tra()->position() : Tra()->TransformPoint(Pos); }

glm::vec3 RandomMovePoint::Position() const { return Tra()->position(); }

void RandomMovePoint::set_Position(const glm::vec3& position) { Tra()->set_position(position); }
