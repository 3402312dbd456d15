/*
 * Copies a target's position plus an offset to its own transform.
 */
#include "present/FollowEffect.h"

#include "engine/Transform.h"

void FollowEffect::SetTarget(eng::Transform* target, const glm::vec3& offset) {
    Target = target;
    Offset = offset;
    // Places the effect at once; until Awake has set Tra this does nothing.
    LateUpdate();
}

void FollowEffect::Awake() { Tra = transform(); }

void FollowEffect::LateUpdate() {
    eng::Transform* target = Target.get();
    eng::Transform* own = Tra.get();
    if (!target || !own) return;
    own->set_position(target->position() + Offset);
}
