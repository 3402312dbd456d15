#pragma once
#include "engine/Material.h"
#include "engine/Ref.h"
#include "game/BaseMap.h"

#include <memory>
#include <vector>

namespace eng {
class ParticleSystem;
}

// A map with its own sky, put on the game camera the first time the map is enabled, and
// ambient effects that play from its creation.
class Map3 : public BaseMap {
public:
    std::shared_ptr<eng::Material> SkyMat;
    std::vector<eng::Ref<eng::ParticleSystem>> ParticleSystems;

    Map3() = default;
    Map3(const Map3&) = default;

    // Authoring: ParticleSystems = the effect of every active object in the map's hierarchy.
    void GetAll();

    void Awake() override;
    void OnEnable() override;
    void OnInstantiated(const eng::CloneMap& map) override;

private:
    bool skySet_ = false;
};
