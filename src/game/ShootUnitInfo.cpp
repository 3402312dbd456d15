/*
 * Handles two moments of a unit shot at the boss: the end of its growth, when an oversized one is
 * shrunk again, and its landing, when the hit is scored, the unit hidden and perhaps an explosion
 * shown.
 */
#include "game/ShootUnitInfo.h"

#include "core/ToolManager.h"
#include "engine/GameObject.h"
#include "engine/Tweens.h"
#include "game/BaseBoss.h"
#include "game/BaseUnit.h"
#include "game/MainGameControl.h"
#include "present/Pool_Effect.h"
#include "ui/UIRoot.h"
#include "ui/screens/BossPanel.h"

void ShootUnitInfo::OnScaled() {
    if (!unit || unitTargetSize <= MaxSize) return;
    // A missing or zero size counts as 1 and avoids a division by zero; a size of 2 gives
    // InitScale times 0.2.
    const float bound = unit->BoundBoxSize > 0.0f ? unit->BoundBoxSize : 1.0f;
    eng::DOScale(unit->transform(), unit->InitScale * MaxSize / bound, 0.5f).SetEase(eng::Ease::InQuart);
}

void ShootUnitInfo::OnArrive() {
    if (!unit) return;
    MainGameControl* c = control.get();
    const bool counts = c && !c->IsEndGame;
    if (counts) {
        if (BossPanel* panel = UIRoot::Inst ? UIRoot::Inst->Get<BossPanel>() : nullptr) panel->AddFinishNum();
        if (c->Boss) c->Boss->Hit();
    }
    unit->gameObject()->SetActive(false);
    // Past this line counts is true, so c is known not to be null.
    if (!counts || !ToolManager::Probability(ExplosionChance)) return;
    if (eng::Transform* boom = Pool_Effect::GetResources("Explosion", 2.0f)) {
        glm::vec3 at = unit->transform()->position();
        if (c->Boss) at.z = c->Boss->AttackPos().z;
        boom->set_position(at);
    }
}
