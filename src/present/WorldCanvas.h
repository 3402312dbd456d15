#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

#include <glm/vec3.hpp>

// The map's label layer: number tips that lie on the ground where something happened. Each
// "WorldTip" is a small world-space canvas; a world-space Canvas on this object itself (a
// RectTransform at scale 1) draws all of them in one layer instead of one layer each.
class WorldCanvas : public eng::Component {
public:
    static constexpr float TipHeight = 0.1f;

    inline static WorldCanvas* Inst = nullptr;
    eng::Ref<eng::Transform> Tip;  // "Tip"

    // A "WorldTip" showing lv on the ground below pos; nothing for 0.
    void ShowTip(const glm::vec3& pos, int lv);

    void Awake() override;
    void OnDestroy() override;
};
