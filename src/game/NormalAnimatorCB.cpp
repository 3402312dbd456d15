/*
 * Turns an animation event's name into a call on this object through a table of member pointers,
 * searched in order.
 */
#include "game/NormalAnimatorCB.h"

#include <array>
#include <utility>

namespace {

using NormalOperation = void (NormalAnimatorCB::*)(const std::string&);

constexpr std::array<std::pair<std::string_view, NormalOperation>, 4> kNormalOperations{{
    {"OnStart", &NormalAnimatorCB::OnStart},
    {"OnAttack", &NormalAnimatorCB::OnAttack},
    {"OnEnd", &NormalAnimatorCB::OnEnd},
    {"CustomEvent", &NormalAnimatorCB::CustomEvent},
}};

}  // namespace

bool NormalAnimatorCB::OnAnimationEvent(std::string_view function, const std::string& key) {
    for (const auto& [name, op] : kNormalOperations) {
        if (name == function) {
            (this->*op)(key);
            return true;
        }
    }
    // An unknown name gives false; "OnAttack" is accepted and gives true although it raises no
    // signal.
    return false;
}
