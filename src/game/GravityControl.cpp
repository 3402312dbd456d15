/*
 * Caches the body and Value times world gravity on waking, then pushes with it on each physics
 * step while the body uses gravity.
 */
#include "game/GravityControl.h"

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Rigidbody.h"

void GravityControl::Awake() {
    rb = gameObject()->GetComponent<eng::Rigidbody>();
    Init(Value);
}

void GravityControl::Init(float value) {
    Value = value;
    GravityScale = value * eng::Physics::gravity();
}

void GravityControl::FixedUpdate() {
    eng::Rigidbody* body = rb.get();
    if (body && body->useGravity()) body->AddForce(GravityScale, eng::ForceMode::Acceleration);
}
