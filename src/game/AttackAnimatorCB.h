#pragma once
#include "engine/AnimationEventReceiver.h"
#include "engine/Component.h"
#include "engine/Ref.h"

#include <string>
#include <string_view>

class IAttack;

// On a character's "Model" object: passes the events of its animations to the character, the
// IAttack found on this object or above it.
class AttackAnimatorCB : public eng::Component, public eng::AnimationEventReceiver {
public:
    AttackAnimatorCB() = default;
    // A copy finds its own character.
    AttackAnimatorCB(const AttackAnimatorCB& other) : eng::Component(other) {}

    void Awake() override;

    void OnStart(const std::string& key);
    void OnAttack(const std::string& key);
    void OnEnd(const std::string& key);
    void CustomEvent(const std::string& key);

    // By operation name: "OnStart", "OnAttack", "OnEnd", "CustomEvent".
    bool OnAnimationEvent(std::string_view function, const std::string& key) override;

    // The character, looked up again if the one found is gone; null when there is none.
    IAttack* player();

private:
    eng::Ref<eng::Component> playerComponent_;  // the component that is the IAttack
    IAttack* player_ = nullptr;
};
