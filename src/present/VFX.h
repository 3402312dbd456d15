#pragma once
#include "present/PoolType.h"

// Front-end of a scene's own effect pool (trap effects). It belongs to its scene.
class VFX : public PoolFront<VFX> {
public:
    static eng::Transform* GetResources(std::string_view name);
    static eng::Transform* GetResources(std::string_view name, eng::Transform* parent);
    static eng::Transform* GetTentacle(eng::Transform* parent);
};
