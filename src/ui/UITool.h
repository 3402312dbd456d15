#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

// Press feedback for every button: on each press it takes the object the event system selected
// and, if that object has a ButtonHelper, plays its feedback.
class UITool : public eng::Component {
public:
    eng::Ref<eng::GameObject> OBJ;  // selected at the last press

    // The event system has a selected object.
    static bool HasSelectObj();
    // A finger (or the held mouse) is on a UI element now; false when nothing touches.
    static bool HasFocusedObj();

    // Late, so the event system has handled this frame's press and selected its button.
    void LateUpdate() override;
};
