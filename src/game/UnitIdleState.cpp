/*
 * Keeps a unit kinematic with its run animation off, and decides once, on entry, whether the
 * slime's SizeLV already reaches TargetLV and the unit should wake.
 */
#include "game/UnitIdleState.h"

#include "engine/Rigidbody.h"
#include "game/ActiveUnit.h"
#include "game/BasePlayer.h"

UnitIdleState::UnitIdleState(ActiveUnit* unit, BasePlayer* player) : unit_(unit), player_(player) {}

void UnitIdleState::OnEnter() {
    if (eng::Rigidbody* body = unit_->rigidbody.get()) body->set_isKinematic(true);
    unit_->SetBoolAnimator("IsRun", false);
    // Equal levels count as big enough. Without a slime the unit simply stays in this state.
    if (BasePlayer* slime = player_.get(); slime && slime->SizeLV >= unit_->TargetLV) {
        unit_->ChangeState(UnitState::Prepare);
    }
}
