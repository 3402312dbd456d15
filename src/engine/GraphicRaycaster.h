#pragma once
#include "engine/Component.h"
#include "engine/LayerMask.h"

#include <glm/glm.hpp>

#include <vector>

namespace eng {

class Camera;
class Canvas;
class Graphic;

// Lets the event system hit the raycast targets of the canvas on its object (the graphics whose
// nearest canvas that is). Without one a canvas takes no pointer events. On a world canvas the
// screen point's ray through the event camera meets each graphic's plane; screen canvases are in
// front of world ones, as they are drawn.
class GraphicRaycaster : public Component {
public:
    struct Hit {
        Graphic* graphic = nullptr;
        const Camera* camera = nullptr;  // the canvas's event camera, null for overlays
        bool onScreen = true;  // false on a world canvas
        int sortingOrder = 0;
        int canvasIndex = 0;  // among the live canvases: at equal orders the later one is in front
        int depth = 0;        // draw position in its canvas: later is in front
    };

    // Graphics on other layers are neither hit nor block the pointer.
    LayerMask blockingMask = kAllLayers;
    // Leaves out graphics turned away from the viewer.
    bool ignoreReversedGraphics = true;

    Canvas* canvas() const;
    // Adds this canvas's raycast targets under the screen point (pixels, origin bottom left).
    void Raycast(glm::vec2 screen, std::vector<Hit>& hits) const;
    // Whether a is drawn in front of b.
    static bool InFront(const Hit& a, const Hit& b);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eng
