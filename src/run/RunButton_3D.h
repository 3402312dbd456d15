#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

namespace eng {
class CloneMap;
class Collider;
class Transform;
}  // namespace eng

// A zone whose objects (OBJs and everything under them) are drawn only while the runner stands
// in it.
class RunButton_3D : public eng::Component {
public:
    std::vector<eng::Ref<eng::Transform>> OBJs;

    RunButton_3D() = default;
    RunButton_3D(const RunButton_3D&) = default;

    void Start() override;
    void OnInstantiated(const eng::CloneMap& map) override;
    void OnTriggerEnter(eng::Collider* other) override;
    void OnTriggerExit(eng::Collider* other) override;

private:
    void SetShown(bool shown);
    int inside_ = 0;  // runner colliders in the zone
};
