#include "game/Map3.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "present/CameraControl.h"

#include <functional>

void Map3::GetAll() {
    ParticleSystems.clear();
    // By the objects' own flags, so it also works on a template, which is never live. The map's
    // own root counts whatever its flag: a map being built is held inactive until complete.
    const std::function<void(const eng::GameObject&)> walk = [&](const eng::GameObject& go) {
        if (!go.activeSelf()) return;
        if (auto* p = go.GetComponent<eng::ParticleSystem>()) ParticleSystems.emplace_back(p);
        for (eng::Transform* child : go.transform()->children()) walk(*child->gameObject());
    };
    if (auto* p = gameObject()->GetComponent<eng::ParticleSystem>()) ParticleSystems.emplace_back(p);
    for (eng::Transform* child : transform()->children()) walk(*child->gameObject());
}

void Map3::OnInstantiated(const eng::CloneMap& map) {
    for (auto& p : ParticleSystems) p = map.Map(p.get());
}

void Map3::Awake() {
    for (const auto& p : ParticleSystems) {
        if (p) p->Play();
    }
}

void Map3::OnEnable() {
    if (skySet_) return;
    skySet_ = true;
    if (!CameraControl::Inst || !CameraControl::Inst->Cam) {
        eng::Log::Warning("Map3 {}: no game camera for the sky", gameObject()->name());
        return;
    }
    CameraControl::Inst->Cam->skyMaterial = SkyMat;
}
