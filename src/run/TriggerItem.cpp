/*
 * Counts the colliders inside a trigger and turns the first entry and the last exit into one hook
 * call each.
 */
#include "run/TriggerItem.h"

#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "run/RunGameControl.h"

void TriggerItem::Awake() { m_Collider = gameObject()->GetComponent<eng::Collider>(); }

void TriggerItem::Hide() {
    if (m_Collider) m_Collider->set_enabled(false);
}

void TriggerItem::OnTriggerEnter(eng::Collider* other) {
    if (inside_++ == 0) OnRunnerEnter(other);
}

void TriggerItem::OnTriggerExit(eng::Collider* other) {
    // An exit with no counted entry is dropped, so the count stays at zero or above.
    if (inside_ == 0) return;
    if (--inside_ == 0) OnRunnerExit(other);
}

void TriggerItem::OnRunnerEnter(eng::Collider* /*other*/) {
    if (ItemType == TriggerType::End && RunGameControl::Inst) RunGameControl::Inst->EnterBoss();
}
