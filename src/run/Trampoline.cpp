#include "run/Trampoline.h"

#include "engine/Transform.h"
#include "engine/Tweens.h"

// Runs the base response first; a pad without children gets nothing more. OutBack overshoots a Y
// scale of 1 before settling.
void Trampoline::OnRunnerEnter(eng::Collider* other) {
    BaseJump::OnRunnerEnter(other);
    if (transform()->childCount() == 0) return;
    eng::DOScaleY(transform()->GetChild(0), 1.0f, SpringSeconds).SetEase(eng::Ease::OutBack);
}
