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
//
// A world-space Canvas on the label's own object draws them: make the object a RectTransform of
// the label's size in canvas units, add the Canvas, set its renderMode to WorldSpace, then scale
// it into world units mirrored in x, e.g. (-0.01, 0.01, 0.01). The label turns its front (+z)
// towards the camera, so unmirrored its texts would read right to left.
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
