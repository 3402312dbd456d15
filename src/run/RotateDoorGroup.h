#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng {
class Transform;
}

// Two parts that turn to face backwards while "Right" is on the negative side of the group's
// start x, and forwards again when it comes back.
class RotateDoorGroup : public eng::Component {
public:
    bool IsForward = true;
    eng::Ref<eng::Transform> Right;
    eng::Ref<eng::Transform> Left;
    eng::Ref<eng::Transform> Tra;
    float InitX = 0;

    RotateDoorGroup() = default;
    RotateDoorGroup(const RotateDoorGroup&) = default;

    void Awake() override;
    void Update() override;
};
