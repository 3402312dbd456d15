/*
 * Replays an object's own particle system by stopping it before playing it.
 */
#include "present/EffectHelper.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"

void EffectHelper::Play() {
    auto* particle = gameObject()->GetComponent<eng::ParticleSystem>();
    if (!particle) return;
    particle->Stop();
    particle->Play();
}
