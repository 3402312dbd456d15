/*
 * Passes animation events, given by function name and key, to the nearest IAttack component on
 * this object or its ancestors. OnAnimationEvent picks the handler from a table, and each handler
 * gets its receiver from player(), doing nothing if there is none.
 */
#include "game/AttackAnimatorCB.h"

#include "engine/GameObject.h"
#include "game/IAttack.h"

#include <array>
#include <utility>

namespace {

using Operation = void (AttackAnimatorCB::*)(const std::string&);

constexpr std::array<std::pair<std::string_view, Operation>, 4> kOperations{{
    {"OnStart", &AttackAnimatorCB::OnStart},
    {"OnAttack", &AttackAnimatorCB::OnAttack},
    {"OnEnd", &AttackAnimatorCB::OnEnd},
    {"CustomEvent", &AttackAnimatorCB::CustomEvent},
}};

}  // namespace

void AttackAnimatorCB::Awake() { player(); }

IAttack* AttackAnimatorCB::player() {
    // Only a successful search is remembered; after a failed one the next event searches again, so
    // a receiver added later is still found.
    if (playerComponent_) return player_;
    player_ = nullptr;
    for (eng::Transform* t = transform(); t && !player_; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            // IAttack is reached by a cast from the component, and components already marked for
            // destruction are passed over.
            if (auto* found = dynamic_cast<IAttack*>(c.get()); found && !c->IsDestroyPending()) {
                player_ = found;
                playerComponent_ = c.get();
                break;
            }
        }
    }
    return player_;
}

void AttackAnimatorCB::OnStart(const std::string& key) {
    if (IAttack* p = player()) p->StartAttack(key);
}

void AttackAnimatorCB::OnAttack(const std::string& key) {
    if (IAttack* p = player()) p->OnAttack(key);
}

void AttackAnimatorCB::OnEnd(const std::string& key) {
    if (IAttack* p = player()) p->EndAttack(key);
}

void AttackAnimatorCB::CustomEvent(const std::string& key) {
    if (IAttack* p = player()) p->CustomEvent(key);
}

// Names must match exactly. True means the name is known, even when no receiver was there to take
// the event.
bool AttackAnimatorCB::OnAnimationEvent(std::string_view function, const std::string& key) {
    for (const auto& [name, op] : kOperations) {
        if (name == function) {
            (this->*op)(key);
            return true;
        }
    }
    return false;
}
