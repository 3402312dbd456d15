#pragma once
#include "engine/Component.h"
#include "engine/Signal.h"

namespace eng {
class Collider;
class Collider2D;
}  // namespace eng

// Sits on a child's trigger collider and hands its contacts to whoever listens, so the owner
// above does not need a collider of its own (the slime's "EatRange").
class ChildTriggerEvent : public eng::Component {
public:
    eng::Signal<eng::Collider*> onTriggerEnterEvent;
    eng::Signal<eng::Collider*> onTriggerExitEvent;
    eng::Signal<eng::Collider2D*> onTriggerEnter2DEvent;
    eng::Signal<eng::Collider2D*> onTriggerExit2DEvent;

    // Switches the object's collider, three- or two-dimensional, on or off.
    void set_State(bool enabled);
    void CleanEvent();

    void OnTriggerEnter(eng::Collider* other) override { onTriggerEnterEvent.Invoke(other); }
    void OnTriggerExit(eng::Collider* other) override { onTriggerExitEvent.Invoke(other); }
    void OnTriggerEnter2D(eng::Collider2D* other) override { onTriggerEnter2DEvent.Invoke(other); }
    void OnTriggerExit2D(eng::Collider2D* other) override { onTriggerExit2DEvent.Invoke(other); }
};
