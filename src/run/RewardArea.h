#pragma once
#include "engine/Component.h"

// Marks the end of a track: the runner game puts the boss arena at its position.
class RewardArea : public eng::Component {
public:
    RewardArea() = default;
    RewardArea(const RewardArea&) = default;
};
