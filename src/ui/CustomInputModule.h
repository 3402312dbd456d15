#pragma once
#include "engine/EventSystem.h"
#include "engine/GameObject.h"

// The game's event system: the engine's, telling whether the pointer is over a UI element, so
// world input can leave taps on the interface alone.
class CustomInputModule : public eng::EventSystem {
public:
    bool HasFocusedObj() const { return FocusedObj() != nullptr; }
    // The raycast target the pointer is over (as of this frame's pass), or null.
    eng::GameObject* FocusedObj() const { return hoveredObject(); }
};
