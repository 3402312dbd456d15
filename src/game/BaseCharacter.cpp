/*
 * Connects a character to its model in both directions. Awake finds the animator on "Model" and
 * makes sure an event receiver sits beside it; the setters then pass parameters to that animator,
 * and animation events come back through the receiver into the four empty operations.
 */
#include "game/BaseCharacter.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "game/AttackAnimatorCB.h"

void BaseCharacter::Awake() {
    ModelTra = transform()->Find("Model");
    if (!ModelTra) {
        eng::Log::Warning("{}: no child \"Model\"; the character has no animator", gameObject()->name());
        // The animator stays empty after this return, which is why each setter below tests it
        // first.
        return;
    }
    eng::GameObject* model = ModelTra->gameObject();
    animator = model->GetComponent<eng::Animator>();
    // A receiver already on the model is kept, so a second one is not added beside it.
    if (!model->GetComponent<AttackAnimatorCB>()) model->AddComponent<AttackAnimatorCB>();
}

void BaseCharacter::StartAttack(const std::string& /*key*/) {}
void BaseCharacter::OnAttack(const std::string& /*key*/) {}
void BaseCharacter::EndAttack(const std::string& /*key*/) {}
void BaseCharacter::CustomEvent(const std::string& /*key*/) {}

// The enum's numeric value goes straight to the animator, so renumbering CharacterState would
// change which state is chosen.
void BaseCharacter::SetAnimator(CharacterState s) { SetIntAnimator("State", static_cast<int>(s)); }

void BaseCharacter::SetIntAnimator(const std::string& name, int value) {
    if (animator) animator->SetInteger(name, value);
}

void BaseCharacter::SetFloatAnimator(const std::string& name, float value) {
    if (animator) animator->SetFloat(name, value);
}

void BaseCharacter::SetTriggerAnimator(const std::string& name) {
    if (animator) animator->SetTrigger(name);
}

void BaseCharacter::SetBoolAnimator(const std::string& name, bool value) {
    if (animator) animator->SetBool(name, value);
}
