/*
 * Counts down after each enable or RefreshTime and then hands the object to the pool chosen by
 * poolType; StartTimer stops the old countdown first, so one runs at a time.
 */
#include "present/ParticleDestroySelf.h"

#include "engine/GameObject.h"
#include "present/Pool_Effect.h"
#include "present/Pool_OBJ.h"
#include "present/Pool_Sound.h"

// timer_ is left at 0, so the copy cannot stop the original's routine.
ParticleDestroySelf::ParticleDestroySelf(const ParticleDestroySelf& other)
    : Component(other), poolType(other.poolType), Time(other.Time) {}

void ParticleDestroySelf::RefreshTime(float t) {
    Time = t;
    StartTimer();
}

void ParticleDestroySelf::Awake() {
    eng::ParticleSystem* own = gameObject()->GetComponent<eng::ParticleSystem>();
    particle = own ? own : gameObject()->GetComponentInChildren<eng::ParticleSystem>(true);
}

void ParticleDestroySelf::OnEnable() { StartTimer(); }

void ParticleDestroySelf::StartTimer() {
    StopRoutine(timer_);
    timer_ = StartRoutine(ReturnAfter(Time));
}

eng::Routine ParticleDestroySelf::ReturnAfter(float seconds) {
    co_await eng::Seconds(seconds);
    // Cleared before the return, so the next StartTimer has no finished countdown to stop.
    timer_ = 0;
    ReturnToPool();
}

void ParticleDestroySelf::ReturnToPool() {
    switch (poolType) {
        case PoolType::Pool_OBJ: Pool_OBJ::RemoveResources(transform()); break;
        case PoolType::Pool_Effect: Pool_Effect::RemoveResources(transform()); break;
        case PoolType::Pool_Sound: Pool_Sound::RemoveResources(transform()); break;
    }
}
