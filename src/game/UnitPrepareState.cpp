/*
 * Keeps the unit kinematic with its run animation off, and on each OnFreeUpdate measures its
 * distance to the slime to decide when to flee.
 */
#include "game/UnitPrepareState.h"

#include "engine/Rigidbody.h"
#include "game/ActiveUnit.h"
#include "game/BasePlayer.h"

#include <glm/glm.hpp>

UnitPrepareState::UnitPrepareState(ActiveUnit* unit, BasePlayer* player) : unit_(unit), player_(player) {}

void UnitPrepareState::OnEnter() {
    if (eng::Rigidbody* body = unit_->rigidbody.get()) body->set_isKinematic(true);
    unit_->SetBoolAnimator("IsRun", false);
}

void UnitPrepareState::OnFreeUpdate() {
    BasePlayer* slime = player_.get();
    // The strict comparison complements UnitRunState's >=, so a unit at exactly RunRange settles
    // in Prepare instead of flipping between the two.
    if (slime && glm::distance(slime->Pos(), unit_->Pos()) < unit_->RunRange) unit_->ChangeState(UnitState::Run);
}
