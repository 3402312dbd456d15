#pragma once
#include <string_view>

// Kinds of animation events. Each name but Null is also the name of the callback operation it
// calls, so keep the two lists identical.
enum class AttackAnimatorType { Null = 0, OnStart = 1, OnEnd = 2, OnAttack = 3, CustomEvent = 4 };

inline std::string_view AttackAnimatorTypeName(AttackAnimatorType type) {
    switch (type) {
        case AttackAnimatorType::Null: return "Null";
        case AttackAnimatorType::OnStart: return "OnStart";
        case AttackAnimatorType::OnEnd: return "OnEnd";
        case AttackAnimatorType::OnAttack: return "OnAttack";
        case AttackAnimatorType::CustomEvent: return "CustomEvent";
    }
    return "Null";
}
