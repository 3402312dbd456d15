#pragma once
#include "engine/GraphicRaycaster.h"
#include "engine/LayerMask.h"

// The raycaster UIRoot gives every panel's canvas.
class UIGraphicRaycaster : public eng::GraphicRaycaster {
public:
    // Only graphics on the layers of mask are hit or block the pointer.
    void SetLayerMask(eng::LayerMask mask) { blockingMask = mask; }
};
