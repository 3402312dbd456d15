/*
 * Decides what a contact does: while IsTrap holds it knocks the runner back and takes experience,
 * afterwards it goes to the virtual Trigger.
 */
#include "run/BaseTrap.h"

#include "engine/Transform.h"
#include "run/RunGameControl.h"
#include "run/RunMoveContral.h"
#include "run/RunPlayer.h"

#include <cstdlib>

void BaseTrap::OnRunnerEnter(eng::Collider* other) {
    TriggerItem::OnRunnerEnter(other);
    if (!IsTrap) {
        Trigger();
        return;
    }
    if (RunMoveContral* move = RunMoveContral::Inst()) move->Hit(transform()->position(), BackDistance);
    RunGameControl* control = RunGameControl::Inst;
    if (const int hurt = std::abs(HurtNum); hurt != 0 && control && control->Player) control->Player->LessEXP(static_cast<float>(hurt));
    // With BackNum 1 the first contact still hits and clears IsTrap; the second one reaches
    // Trigger.
    if (--BackNum <= 0) IsTrap = false;
}
