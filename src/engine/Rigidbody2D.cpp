/*
 * Moves a 2D body by its own integration, without a solver: AddForce and MovePosition store input,
 * and Step consumes it and writes the transform. Physics2DSystem holds the body between OnEnable
 * and OnDisable or destruction.
 */
#include "engine/Rigidbody2D.h"

#include "engine/Log.h"
#include "engine/Physics2DSystem.h"
#include "engine/Transform.h"

#include <cmath>

namespace eng {

// The copy keeps the velocity but not gathered forces, a pending move or the registration with the
// system.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& other)
    : Component(other),
      mass_(other.mass_),
      gravityScale_(other.gravityScale_),
      kinematic_(other.kinematic_),
      velocity_(other.velocity_) {}

Rigidbody2D::~Rigidbody2D() {
    if (system_) system_->Remove(this);
}

void Rigidbody2D::OnEnable() { Physics2DSystem::Get().Add(this); }

void Rigidbody2D::OnDisable() {
    if (system_) system_->Remove(this);
}

void Rigidbody2D::set_mass(float mass) {
    if (!(mass > 0.0f) || !std::isfinite(mass)) {
        Log::Warning("Rigidbody2D '{}': mass {} raised to {}", name(), mass, kMinMass);
        mass = kMinMass;
    }
    mass_ = mass;
}

glm::vec2 Rigidbody2D::position() const {
    const glm::vec3 p = transform()->position();
    return {p.x, p.y};
}

void Rigidbody2D::AddForce(const glm::vec2& force, ForceMode2D mode) {
    if (mode == ForceMode2D::Impulse) {
        // Changes velocity at once, so an impulse of 6 on mass 2 adds 3; forces instead add up
        // until Step.
        velocity_ += force / mass_;
    } else {
        force_ += force;
    }
}

void Rigidbody2D::MovePosition(const glm::vec2& position) {
    movePosition_ = position;
    hasMovePosition_ = true;
}

void Rigidbody2D::Step(const glm::vec2& gravity, float dt) {
    Transform* t = transform();
    glm::vec3 p = t->position();
    // A pending move replaces the whole step: forces are discarded, while velocity_ is kept for
    // the next one.
    if (hasMovePosition_) {
        hasMovePosition_ = false;
        force_ = glm::vec2(0.0f);
        t->set_position({movePosition_, p.z});
        return;
    }
    // Velocity is updated before position: from rest, gravity -10 and dt 0.1 give speed -1 and a
    // move of -0.1.
    if (!kinematic_) velocity_ += (gravity * gravityScale_ + force_ / mass_) * dt;
    force_ = glm::vec2(0.0f);
    if (velocity_ == glm::vec2(0.0f)) return;
    p.x += velocity_.x * dt;
    p.y += velocity_.y * dt;
    t->set_position(p);
}

}  // namespace eng
