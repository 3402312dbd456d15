#pragma once

namespace eng {
class Resources;
}

// The clock pickup "Prefab/Clock" (DataContral::Config.Clock), laid out as UI_3D expects: the
// clock model on "Show", "Model", the hidden prompt "UI" with "UI/Root/ADButton", and a trigger
// the slime touches. The model is about ModelSize across at scale 1; shown at the slime's scale
// x 0.08 it is about as wide as the slime.
class ClockTemplate {
public:
    static constexpr float ModelSize = 5.0f;

    static void Register(eng::Resources& resources);
};
