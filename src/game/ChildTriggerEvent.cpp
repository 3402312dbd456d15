/*
 * Switches the collider found on the same object, doing nothing when there is none, and drops the
 * listeners of all four contact signals together.
 */
#include "game/ChildTriggerEvent.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"

void ChildTriggerEvent::set_State(bool enabled) {
    if (auto* collider = gameObject()->GetComponent<eng::Collider>()) collider->set_enabled(enabled);
}

void ChildTriggerEvent::CleanEvent() {
    onTriggerEnterEvent.RemoveAllListeners();
    onTriggerExitEvent.RemoveAllListeners();
    onTriggerEnter2DEvent.RemoveAllListeners();
    onTriggerExit2DEvent.RemoveAllListeners();
}
