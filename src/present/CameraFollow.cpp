#include "present/CameraFollow.h"

#include "engine/Transform.h"

#include <utility>

void CameraFollow::Awake() {
    inst = this;
    // A copy made from a template must run its routines on itself, not on the original.
    BehaviorIEnumerator = IEnumeratorItem(this);
}

void CameraFollow::OnDestroy() {
    if (inst == this) inst = nullptr;
}

void CameraFollow::FixedUpdate() {
    if (IsStop || !player) return;
    const glm::vec3 wanted = player->position() + offset;
    if (smooth) {
        const glm::vec3 at = transform()->position();
        transform()->set_position(at + (wanted - at) * 0.5f);
    } else {
        transform()->set_position(wanted);
    }
}

void CameraFollow::ApplyOffect() {
    if (player) transform()->set_position(player->position() + offset);
}

void CameraFollow::StartBehavior(eng::Routine routine) { BehaviorIEnumerator.Start(std::move(routine)); }
