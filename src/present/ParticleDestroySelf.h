#pragma once
#include "engine/Component.h"
#include "engine/ParticleSystem.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "present/PoolType.h"

// Puts a pooled object back into its pool Time seconds (scaled) after each spawn.
class ParticleDestroySelf : public eng::Component {
public:
    ParticleDestroySelf() = default;
    // A copy has its own timer and finds its own particle system.
    ParticleDestroySelf(const ParticleDestroySelf& other);

    PoolType poolType = PoolType::Pool_Effect;
    eng::Ref<eng::ParticleSystem> particle;  // on the object or, if none, in its children
    float Time = 2.0f;

    // Restarts the timer with t seconds, which also become the time of later spawns.
    void RefreshTime(float t);

    void Awake() override;
    void OnEnable() override;

private:
    void StartTimer();
    eng::Routine ReturnAfter(float seconds);
    void ReturnToPool();

    eng::RoutineId timer_ = 0;
};
