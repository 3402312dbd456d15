#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

#include <glm/vec3.hpp>

// The map's label layer: number tips that stand on the ground where something happened.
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
