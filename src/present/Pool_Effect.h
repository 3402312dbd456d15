#pragma once
#include "present/PoolFront.h"

// Front-end of the effect pool (explosions, fragments). Kept across scene loads.
class Pool_Effect : public PoolFront<Pool_Effect> {
public:
    static eng::Transform* GetResources(std::string_view name, float scale);
    static eng::Transform* GetResources(std::string_view name, eng::Transform* parent, float scale);

    void Awake() override;
};
