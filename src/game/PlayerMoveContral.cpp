/*
 * Turns the on-screen joystick into movement of the player. A change of the stick arrives as a
 * signal and sets both velocity and heading; between changes FixedUpdate repeats the velocity
 * alone. Awake, OnEnable, Start, Play and Stop can each look the stick up, because it may not
 * exist at first.
 */
#include "game/PlayerMoveContral.h"

#include "core/GameExtension.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Joystick.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "game/MainPlayer.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

namespace {

// Share of the remaining turn made by one stick event: 80 degrees off the new heading becomes 60,
// then 45.
constexpr float kTurn = 0.25f;

glm::vec3 Ground(glm::vec2 v) { return {v.x, 0.0f, v.y}; }

}  // namespace

void PlayerMoveContral::Awake() {
    Inst = this;
    Player = gameObject()->GetComponent<MainPlayer>();
    if (eng::Joystick* stick = FindJoystick()) stick->Hide();
}

void PlayerMoveContral::OnEnable() { FindJoystick(); }

void PlayerMoveContral::Start() {
    if (!joystick && FindJoystick()) joystick->Hide();
    if (!joystick) eng::Log::Warning("{}: the scene has no joystick; the slime cannot be steered", gameObject()->name());
}

void PlayerMoveContral::OnDestroy() {
    // The listener captures this, so it has to be gone before the component is.
    if (joystick && listener_) joystick->onValueChanged.RemoveListener(listener_);
    listener_ = 0;
    // A newer instance may have taken Inst over and must then keep it.
    if (Inst == this) Inst = nullptr;
}

eng::Joystick* PlayerMoveContral::FindJoystick() {
    if (!joystick) {
        eng::Engine& engine = eng::Engine::Get();
        for (eng::Scene* scene : {&engine.activeScene(), &engine.persistentScene()}) {
            for (eng::GameObject* root : scene->roots()) {
                auto* found = root->GetComponentInChildren<eng::Joystick>(true);
                if (found && !GameExtension::IsDestroyed(found)) {
                    joystick = found;
                    break;
                }
            }
            if (joystick) break;
        }
    }
    // Subscribes once, and only while active and enabled; a call that finds the stick too early
    // leaves this to a later one.
    if (joystick && !listener_ && isActiveAndEnabled()) {
        listener_ = joystick->onValueChanged.AddListener([this](glm::vec2 v) { OnValueChanged(v); });
    }
    return joystick.get();
}

void PlayerMoveContral::Play() {
    if (eng::Joystick* stick = FindJoystick()) {
        stick->Show();
        stick->Recentre();
    }
}

void PlayerMoveContral::Stop() {
    if (eng::Joystick* stick = FindJoystick()) {
        stick->Recentre();
        stick->Hide();
    }
    if (Player) Player->Move(glm::vec3(0.0f));
}

void PlayerMoveContral::OnValueChanged(glm::vec2 v) {
    if (!Player) return;
    // A zero vector has no direction to look along, so it only stops the player and the last
    // heading stays.
    if (glm::length(v) == 0.0f) {
        Player->Move(glm::vec3(0.0f));
        return;
    }
    const glm::vec3 direction = Ground(v);
    Player->Move(direction);
    eng::Transform* t = Player->transform();
    t->set_rotation(glm::slerp(t->rotation(), eng::Transform::LookRotation(direction), kTurn));
}

void PlayerMoveContral::FixedUpdate() {
    // A pushed stick (finger, keys or script) reports a non-zero value until it is let go.
    if (!Player || !joystick || !joystick->visible()) return;
    const glm::vec2 v = joystick->value();
    if (glm::length(v) > 0.0f) Player->Move(Ground(v));
}
