#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>

namespace eng {
class Image;
class Text;
}  // namespace eng

// A label over a world object (a unit's size, a door's value) that keeps facing the main camera,
// with an optional count text "Num" and fill bar "Progress/ProgressValue".
class FollowTip : public eng::Component {
public:
    eng::Ref<eng::Transform> Cam;
    eng::Ref<eng::Image> ProgressValue;
    eng::Ref<eng::Text> Scale;
    // Turn about the vertical axis only: the label stays upright and faces the camera's plane.
    bool IsIgnoreX = true;

    // "start/end" in whole numbers; the bar fills start / end.
    void UpdateValue(float start, float end);
    // "45%" for 0.45; the bar fills progress.
    void UpdateValue(float progress);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void FindParts();
};
