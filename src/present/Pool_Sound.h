#pragma once
#include "present/PoolFront.h"

// Front-end of the sound pool: the audio sources of the sound service. Kept across scene loads.
class Pool_Sound : public PoolFront<Pool_Sound> {
public:
    static eng::Transform* GetResources(std::string_view name);
    // Also while the front-end is being destroyed, as long as its pool is still there.
    static eng::Transform* ShowSound(std::string_view name);

    void Awake() override;
};
