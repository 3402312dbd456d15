/*
 * Looks up the crate's label and parts in Awake, which Start then relies on to write the number.
 */
#include "run/BoxTrap.h"

#include "core/GameExtension.h"
#include "engine/Text.h"
#include "engine/Transform.h"

#include <cstdlib>
#include <string>

void BoxTrap::Awake() {
    BaseTrap::Awake();
    Num = GameExtension::Find<eng::Text>(transform(), "Num");
    Model = GameExtension::FindDescendant(transform(), "Model");
    AttackTra = GameExtension::FindDescendant(transform(), "AttackTra");
}

void BoxTrap::Start() { RefreshUI(); }

void BoxTrap::RefreshUI() {
    // The sign is dropped: a Value of -5 shows as 5.
    if (Num) Num->set_text(std::to_string(std::abs(Value)));
}
