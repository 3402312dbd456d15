#pragma once
#include "engine/Component.h"

namespace eng {

// Clips the graphics below it to its rectangle (as it lies on the screen, so keep it unrotated):
// nothing outside is drawn or hit by the pointer. Scroll views put one on their viewport.
class RectMask2D : public Component {
protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace eng
