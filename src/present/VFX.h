#pragma once
#include "present/PoolFront.h"

#include <string>

// Front-end of a scene's own effect pool (trap effects). It belongs to its scene.
class VFX : public PoolFront<VFX> {
public:
    static eng::Transform* GetResources(std::string_view name);
    static eng::Transform* GetResources(std::string_view name, eng::Transform* parent);
    static eng::Transform* GetTentacle(eng::Transform* parent);
    // A "UITip" of this pool showing info over a world point, on the panel root; it comes back
    // to the pool when its time is up.
    static void ShowTip(const std::string& info, const glm::vec3& worldPos);
};
