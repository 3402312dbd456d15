#pragma once
#include "engine/Component.h"
#include "engine/PointerHandler.h"
#include "engine/Ref.h"

#include <functional>

namespace eng {
class GameObject;
}

// The full-screen catcher of the tutorial overlay: it takes every tap, and passes a tap on target
// (the object the player is shown) on to it, so the target's own button runs; then ClickCB runs
// once. Taps anywhere else do nothing.
class EventPermeate : public eng::Component, public eng::PointerHandler {
public:
    eng::Ref<eng::GameObject> target;
    std::function<void()> ClickCB;

    bool TakesPointer(eng::PointerEventType type) const override { return type == eng::PointerEventType::Click; }
    void OnPointer(eng::PointerEventType type, eng::PointerEventData& data) override;

    // Whether the screen point is over target, among everything the UI has under it.
    bool IsOverTarget(glm::vec2 screen) const;
    // What a tap on target does: its click handlers, then ClickCB (once). Nothing without a target.
    void ClickTarget(eng::PointerEventData& data);
};
