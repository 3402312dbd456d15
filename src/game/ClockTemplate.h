#pragma once

namespace eng {
class Resources;
}

// The clock pickup "Prefab/Clock" (DataContral::Config.Clock), laid out as UI_3D expects: the
// clock model on "Show", "Model", the hidden prompt "UI" with "UI/Root/ADButton", and a trigger
// the slime touches. The model is about ModelSize across at scale 1; shown at the slime's scale
// x MainGameControl::ClockScale (0.08) it is as wide as the slime (2 x SlimeTemplate::BodyRadius).
class ClockTemplate {
public:
    static constexpr float ModelSize = 1.25f;

    static void Register(eng::Resources& resources);
};
