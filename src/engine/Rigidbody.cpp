/*
 * Gives a 3D body one interface whether or not it is in the physics world. Settings live in the
 * component's fields and, while system_ is set, are also passed to the world body behind handle_;
 * velocity and pose are then read from the world. Enabling adds the component to PhysicsSystem,
 * disabling or destroying removes it. MovePosition and MoveRotation only note a target for the
 * next step.
 */
#include "engine/Rigidbody.h"

#include "engine/Log.h"
#include "engine/PhysicsSystem.h"
#include "engine/Transform.h"
#include "platform/PhysicsWorld.h"

#include <cmath>

namespace eng {

// Copies settings only. With system_ and handle_ copied too, two components would drive, and later
// remove, the same body. Velocities and pending moves start at their defaults.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass_(other.mass_),
      kinematic_(other.kinematic_),
      useGravity_(other.useGravity_),
      constraints_(other.constraints_) {}

Rigidbody::~Rigidbody() {
    if (system_) system_->Remove(this);
}

void Rigidbody::OnEnable() { PhysicsSystem::Get().Add(this); }

void Rigidbody::OnDisable() {
    if (system_) system_->Remove(this);
}

void Rigidbody::set_mass(float mass) {
    // The negated test also catches NaN, for which mass > 0 is false; 0, -3 and NaN all end as
    // 0.0001.
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Warning("Rigidbody '{}': mass {} raised to {}", name(), mass, kMinMass);
        mass = kMinMass;
    }
    mass_ = mass;
    if (live()) system_->world().SetBodyMass(handle_, mass_);
}

void Rigidbody::set_isKinematic(bool kinematic) {
    if (kinematic_ == kinematic) return;
    kinematic_ = kinematic;
    if (!live()) return;
    system_->world().SetBodyKinematic(handle_, kinematic);
    // The body now starts from where its transform is.
    syncedPosition_ = transform()->position();
    syncedRotation_ = transform()->rotation();
    system_->world().SetBodyPose(handle_, {syncedPosition_, syncedRotation_}, true);
}

void Rigidbody::set_useGravity(bool useGravity) {
    useGravity_ = useGravity;
    if (live()) system_->world().SetBodyGravity(handle_, useGravity);
}

void Rigidbody::set_constraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    if (live()) ApplyConstraints();
}

void Rigidbody::ApplyConstraints() {
    // A frozen axis gets factor 0, a free one 1: FreezePositionY | FreezeRotationX gives (1, 0, 1)
    // for movement and (0, 1, 1) for turning.
    auto free = [this](RigidbodyConstraints axis) { return HasAny(constraints_, axis) ? 0.0f : 1.0f; };
    using C = RigidbodyConstraints;
    system_->world().SetBodyFactors(
        handle_, {free(C::FreezePositionX), free(C::FreezePositionY), free(C::FreezePositionZ)},
        {free(C::FreezeRotationX), free(C::FreezeRotationY), free(C::FreezeRotationZ)});
}

glm::vec3 Rigidbody::velocity() const { return live() ? system_->world().Velocity(handle_) : velocity_; }

void Rigidbody::set_velocity(const glm::vec3& v) {
    velocity_ = v;
    if (live()) system_->world().SetVelocity(handle_, v);
}

glm::vec3 Rigidbody::angularVelocity() const {
    return live() ? system_->world().AngularVelocity(handle_) : angularVelocity_;
}

void Rigidbody::set_angularVelocity(const glm::vec3& w) {
    angularVelocity_ = w;
    if (live()) system_->world().SetAngularVelocity(handle_, w);
}

glm::vec3 Rigidbody::position() const {
    return live() ? system_->world().BodyPose(handle_).position : transform()->position();
}

glm::quat Rigidbody::rotation() const {
    return live() ? system_->world().BodyPose(handle_).rotation : transform()->rotation();
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    // The push is dropped, not kept until the body is live or dynamic.
    if (!live() || kinematic_) return;
    plat::PhysicsWorld& w = system_->world();
    switch (mode) {
        case ForceMode::Force: w.AddForce(handle_, force); break;
        // Scaling by mass makes the result independent of it: acceleration 3 on mass 4 is a force
        // of 12, and 12 / 4 is 3 again.
        case ForceMode::Acceleration: w.AddForce(handle_, force * mass_); break;
        case ForceMode::Impulse: w.AddImpulse(handle_, force); break;
        case ForceMode::VelocityChange: w.AddImpulse(handle_, force * mass_); break;
    }
}

// Range and fading use the true centre, direction the lowered one. Force 100, radius 6,
// upwardsModifier 4, centre at the origin and body at (3, 0, 0): fade is 0.5, away is (3, 4, 0)
// with length 5, so the push is (30, 40, 0).
void Rigidbody::AddExplosionForce(float force, const glm::vec3& centre, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (!live() || kinematic_) return;
    const glm::vec3 at = position();
    const float distance = glm::length(at - centre);
    if (radius > 0.0f && distance > radius) return;
    const glm::vec3 from = centre - glm::vec3(0.0f, upwardsModifier, 0.0f);
    const glm::vec3 away = at - from;
    const float length = glm::length(away);
    // A body right at the lowered centre has no direction to normalise, so it is pushed straight
    // up.
    const glm::vec3 direction = length > 1e-6f ? away / length : glm::vec3(0.0f, 1.0f, 0.0f);
    const float fade = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    AddForce(direction * (force * fade), mode);
}

void Rigidbody::MovePosition(const glm::vec3& position) {
    // A second call before the step replaces the first target.
    hasMovePosition_ = true;
    movePosition_ = position;
}

void Rigidbody::MoveRotation(const glm::quat& rotation) {
    hasMoveRotation_ = true;
    moveRotation_ = glm::normalize(rotation);
}

bool Rigidbody::IsSleeping() const { return live() && !system_->world().IsAwake(handle_); }

void Rigidbody::Sleep() {
    if (live()) system_->world().Sleep(handle_);
}

void Rigidbody::WakeUp() {
    if (live()) system_->world().WakeUp(handle_);
}

}  // namespace eng
