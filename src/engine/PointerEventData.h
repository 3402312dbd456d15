#pragma once
#include <glm/glm.hpp>

namespace eng {

class Camera;
class GameObject;

// What the event system hands to pointer handlers. Positions are screen pixels, origin at the
// bottom left. The object pointers are valid during the call only.
struct PointerEventData {
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};           // since the last event of this pointer
    glm::vec2 pressPosition{0.0f};
    GameObject* pointerEnter = nullptr;     // the raycast target under the pointer
    GameObject* pointerPress = nullptr;     // the object that took the press
    GameObject* pointerDrag = nullptr;      // the object that takes the drags
    // The camera of the canvas the pointer is over (null for overlay canvases); widgets pass it
    // to RectTransformUtility to turn positions into their own space.
    const Camera* enterEventCamera = nullptr;
    const Camera* pressEventCamera = nullptr;
    bool dragging = false;
    bool eligibleForClick = false;
    // A drag handler may clear this when the drag is offered (InitializePotentialDrag) to follow
    // the pointer from the first pixel (sliders, joysticks).
    bool useDragThreshold = true;
};

}  // namespace eng
