#pragma once
#include "game/BaseUnit.h"

#include <memory>

namespace eng {
class Material;
}

// An edible unit of a runner track: its worth follows the runner's curve, and its outline is a
// private material whose width is scaled to the unit, so small and large units read alike.
class RunUnit : public BaseUnit {
public:
    eng::Ref<eng::Component> outline;  // an outline component the scene may keep here

    RunUnit() = default;
    // A copy (the boss stage's stock) makes its own outline when it needs one.
    RunUnit(const RunUnit& other) : BaseUnit(other), outline(other.outline) {}

    // The outline width for a unit of local scale s: thinner the larger it is.
    static float OutlineWidth(float s);

    float GetEXP(int lv) override;
    void SetSelectMat(bool isSelect) override;

private:
    // Made on the first highlight and kept, so a unit never makes more than one.
    std::shared_ptr<eng::Material> outlineMat_;
};
