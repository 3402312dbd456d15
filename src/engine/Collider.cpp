/*
 * Registers a 3D collider with the physics system while enabled and passes on changes; a null
 * system_ means there is nothing to tell.
 */
#include "engine/Collider.h"

#include "engine/PhysicsSystem.h"

namespace eng {

// The registration fields are not copied, so a copy starts unregistered.
Collider::Collider(const Collider& other) : Component(other), trigger_(other.trigger_), center_(other.center_) {}

Collider::~Collider() {
    if (system_) system_->Remove(this);
}

void Collider::OnEnable() { PhysicsSystem::Get().Add(this); }

void Collider::OnDisable() {
    if (system_) system_->Remove(this);
}

void Collider::set_isTrigger(bool trigger) {
    if (trigger_ == trigger) return;
    trigger_ = trigger;
    // Its contacts change kind: they end, and begin again as the other kind.
    if (PhysicsSystem* s = system_) {
        s->Remove(this);
        s->Add(this);
    }
}

void Collider::set_center(const glm::vec3& center) {
    center_ = center;
    if (system_) system_->Repose(this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // While the collider is unregistered or pending, body_ is not relied on and the owner is
    // looked up instead.
    return system_ && !pending_ ? body_ : PhysicsSystem::OwnerOf(this);
}

void Collider::ShapeChanged() {
    if (system_) system_->Reshape(this);
}

}  // namespace eng
