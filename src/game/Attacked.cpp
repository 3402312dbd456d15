/*
 * Tracks whether a target is held and how much health it has left. StartCaptured pauses the
 * recovery in Update; EndCaptured either resumes it or keeps the target captured with its collider
 * off. Health changes made here go through AdjustHP, so RefreshHP sees a clamped value.
 */
#include "game/Attacked.h"

#include "engine/Collider.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"

#include <algorithm>

void Attacked::Awake() {
    Tra = transform();
    Model = transform()->Find("Model");
    eng::Component* collider = gameObject()->GetComponent<eng::Collider>();
    if (!collider) collider = gameObject()->GetComponent<eng::Collider2D>();
    Collider = collider;
    IsCaptured = false;
    Attacker = AttackerType::None;
    Offset = glm::vec3(0.0f);
}

glm::vec3 Attacked::AttackPoint() const { return transform()->position() + glm::vec3(0, 1, 0); }

void Attacked::StartCaptured(AttackerType attacker) {
    Attacker = attacker;
    IsCaptured = true;
}

void Attacked::EndCaptured(bool isCaptured) {
    IsCaptured = isCaptured;
    if (isCaptured && Collider) Collider->set_enabled(false);
    isLock = false;
}

void Attacked::Update() {
    if (!IsCaptured && HP < FullHP()) AdjustHP(FullHP() * RecoverySpeed() * eng::Time::deltaTime());
}

// FullHP must be above zero because it divides the result. With HP 0.9 of 1, a value of 0.3 stops
// at 1.
float Attacked::AdjustHP(float value) {
    HP = std::clamp(HP + value, 0.0f, FullHP());
    RefreshHP();
    return HP / FullHP();
}
