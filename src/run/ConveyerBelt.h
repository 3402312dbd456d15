#pragma once
#include "run/TriggerItem.h"

#include <memory>

namespace eng {
class Material;
}

// A belt across the track that sets the runner's speed multiplier while it is on it; its surface
// scrolls one way on slowing belts and the other on speeding ones.
class ConveyerBelt : public TriggerItem {
public:
    float SpeedMultiple = 1;
    float TimeValue = 0;
    std::shared_ptr<eng::Material> Plane;  // the child "Plane"'s own material
    int FX = -1;

    ConveyerBelt() { ItemType = TriggerType::Speed; }
    ConveyerBelt(const ConveyerBelt&) = default;

    void Awake() override;
    void Update() override;
    void Hide() override {}

protected:
    void OnRunnerEnter(eng::Collider* other) override;
    void OnRunnerExit(eng::Collider* other) override;
};
