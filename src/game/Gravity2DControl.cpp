#include "game/Gravity2DControl.h"

#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/Rigidbody2D.h"

void Gravity2DControl::Awake() {
    rb = gameObject()->GetComponent<eng::Rigidbody2D>();
    Init(Value);
}

void Gravity2DControl::Init(float value) {
    Value = value;
    GravityScale = glm::vec3(value * eng::Physics2D::gravity(), 0.0f);
}

void Gravity2DControl::FixedUpdate() {
    eng::Rigidbody2D* body = rb.get();
    // A body without gravity (kinematic, or scale 0) gets none of the extra either.
    if (body && !body->isKinematic() && body->gravityScale() != 0) body->AddForce({GravityScale.x, GravityScale.y});
}
