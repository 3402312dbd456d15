/*
 * Registers the joint with the physics system while it is enabled and takes it out again on
 * disable or destruction.
 */
#include "engine/FixedJoint.h"

#include "engine/GameObject.h"
#include "engine/PhysicsSystem.h"
#include "engine/Rigidbody.h"

namespace eng {

// Of the joint's own fields only the connection is copied, so the copy starts unregistered, with
// system_ null and handle_ 0.
FixedJoint::FixedJoint(const FixedJoint& other)
    : Component(other), connected_(other.connected_), hasConnection_(other.hasConnection_) {}

FixedJoint::~FixedJoint() {
    if (system_) system_->Remove(this);
}

void FixedJoint::set_connectedBody(Rigidbody* body) {
    connected_ = body;
    hasConnection_ = body != nullptr;
    if (system_) {
        system_->Unjoin(this);
        system_->pending_ = true;
    }
}

void FixedJoint::OnEnable() { PhysicsSystem::Get().Add(this); }

void FixedJoint::OnDisable() {
    if (system_) system_->Remove(this);
}

void FixedJoint::OnInstantiated(const CloneMap& map) { connected_ = map.Map(connected_.get()); }

}  // namespace eng
