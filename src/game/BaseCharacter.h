#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/CharacterState.h"
#include "game/IAttack.h"

#include <string>

namespace eng {
class Animator;
}

// Any animated body (the slime, the boss, wandering units): its child "Model" is the visible
// body, whose animator it drives and whose animation events reach it through the
// AttackAnimatorCB on "Model" (added when the model has none). The four event operations do
// nothing here; characters that react override them.
class BaseCharacter : public eng::Component, public IAttack {
public:
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::Transform> ModelTra;

    void Awake() override;

    void StartAttack(const std::string& key) override;
    void OnAttack(const std::string& key) override;
    void EndAttack(const std::string& key) override;
    void CustomEvent(const std::string& key) override;

    // The int parameter "State".
    void SetAnimator(CharacterState s);
    // Nothing without an animator; unknown names are logged by the animator.
    void SetIntAnimator(const std::string& name, int value);
    void SetFloatAnimator(const std::string& name, float value);
    void SetTriggerAnimator(const std::string& name);
    void SetBoolAnimator(const std::string& name, bool value);
};
