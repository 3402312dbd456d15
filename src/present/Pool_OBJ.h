#pragma once
#include "present/PoolFront.h"

#include <deque>
#include <string>

class Tip;

// Front-end of the object pool (currency icons, tips, tentacles). Kept across scene loads.
class Pool_OBJ : public PoolFront<Pool_OBJ> {
public:
    // Parked tentacles waiting to be handed out again, oldest first.
    inline static std::deque<eng::Ref<eng::Transform>> TentacleQueue;

    static eng::Transform* GetResources(std::string_view name, eng::Transform* parent);
    static eng::Transform* GetResources(std::string_view name, float scale);
    // A parked tentacle, or a new one from the pool when none waits. Tentacles stay active: they
    // are parked out of sight instead of being returned.
    static eng::Transform* GetTentacle();
    static void RemoveTentacle(eng::Transform* tra);
    // A floating tip showing info over a world point, on the panel root, at scale.
    static void ShowTip(const std::string& info, const glm::vec3& worldPos, float scale);
    // A "UITip" on the panel root; null without a pool or a panel root.
    static Tip* GetUITip();

    static void Reset();

    void Awake() override;
    void OnDestroy() override;
};
