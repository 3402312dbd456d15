#include "app/AutoplayRun.h"

#include "app/AutoplaySteer.h"
#include "engine/BoxCollider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "game/SlimeTemplate.h"
#include "run/Door.h"
#include "run/RunGameControl.h"
#include "run/RunMoveContral.h"
#include "run/RunPlayer.h"
#include "run/RunUnit.h"
#include "run/TrackTemplates.h"
#include "ui/UIRoot.h"
#include "ui/screens/RunBossPanel.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kRunLanes[] = {-2.1f, -1.6f, -1.25f, -0.8f, -0.4f, 0.0f, 0.4f, 0.8f, 1.25f, 1.6f, 2.1f};

// Half the width of a trigger's box in the world, along x.
float HalfWidth(const eng::Collider* collider) {
    const auto* box = dynamic_cast<const eng::BoxCollider*>(collider);
    return box ? box->size().x * 0.5f * std::abs(collider->transform()->lossyScale().x) : 0.5f;
}

bool Armed(const BaseTrap& object) {
    return object.gameObject()->activeInHierarchy() && object.m_Collider && object.m_Collider->enabled();
}

}  // namespace

void AutoplayRun::Begin(const RunGameControl& game) {
    game_ = const_cast<RunGameControl*>(&game);
    objects_.clear();
    food_.clear();
    if (!game.Map) return;
    std::vector<BaseTrap*> objects = game.Map->gameObject()->GetComponentsInChildren<BaseTrap>(true);
    // Nearest first, so a lane's doors are counted in the order the slime would take them.
    std::stable_sort(objects.begin(), objects.end(), [](const BaseTrap* a, const BaseTrap* b) {
        return a->transform()->position().z < b->transform()->position().z;
    });
    for (BaseTrap* t : objects) objects_.emplace_back(t);
    for (RunUnit* u : game.Map->gameObject()->GetComponentsInChildren<RunUnit>(true)) food_.emplace_back(u);
}

float AutoplayRun::ChooseX(const RunGameControl& game) {
    if (game_.get() != &game) Begin(game);
    const RunPlayer* slime = game.Player.get();
    if (!slime) return 0;
    const glm::vec3 at = slime->transform()->position();
    // The body's half width and a margin: the whole slime (its eat range too) reaches a little wider.
    const float half = slime->Scale() * SlimeTemplate::BodyRadius + kMargin;
    std::erase_if(food_, [](const eng::Ref<BaseUnit>& u) { return !u || AutoplaySteer::Eaten(*u); });

    float best = at.x, bestScore = -1e30f;
    for (float x : kRunLanes) {
        float score = -std::abs(x - at.x) * 0.5f;  // a little reluctance to swerve
        int level = slime->SizeLV;                   // after the doors of this lane so far
        for (const auto& ref : objects_) {
            const BaseTrap* object = ref.get();
            if (!object || !Armed(*object)) continue;
            const glm::vec3 p = object->transform()->position();
            const float ahead = p.z - at.z;
            if (ahead < -0.5f || ahead > kLookAhead) continue;
            if (std::abs(x - p.x) >= HalfWidth(object->m_Collider.get()) + half) continue;
            const float near = 1.0f / (1.0f + 0.1f * std::max(ahead, 0.0f));
            if (const auto* door = dynamic_cast<const Door*>(object)) {
                if (door->IsAD || door->Taken()) continue;
                // Running into both doors of a pair takes whichever comes first: count the worse.
                int value = door->Value;
                if (const Door* other = door->NearDoor.get(); other && Armed(*other) &&
                                                             std::abs(x - other->transform()->position().x) < HalfWidth(other->m_Collider.get()) + half)
                    value = std::min(value, other->Value);
                score += level + value <= 0 ? -kDeath : kDoorWeight * static_cast<float>(value) * near;
                level = std::max(1, level + value);
            } else if (object->IsTrap) {
                score -= kTrapWeight * near;
            }
        }
        for (const auto& ref : food_) {
            const BaseUnit* unit = ref.get();
            const glm::vec3 p = unit->transform()->position();
            const float ahead = p.z - at.z;
            if (ahead < 0 || ahead > kLookAhead || unit->SizeLV > slime->SizeLV) continue;
            if (std::abs(x - p.x) < half + 0.3f) score += kFoodWeight / (1.0f + 0.1f * ahead);
        }
        if (score > bestScore) bestScore = score, best = x;
    }
    return std::clamp(best, -TrackTemplates::kMaxX, TrackTemplates::kMaxX);
}

void AutoplayRun::Drag(eng::Engine& engine, float wantedX) {
    RunMoveContral* move = RunMoveContral::Inst();
    if (!move) return;
    const float width = static_cast<float>(engine.screenWidth());
    const float y = engine.screenHeight() * 0.3f;
    if (!down_) {
        pointerX_ = width * 0.5f;
        engine.input().PointerDown({pointerX_, y});
        down_ = true;
        return;
    }
    // A drag across the whole screen moves the lateral target by 8 units.
    const float dx = (wantedX - move->m_TargetPosition) * width / 8.0f;
    const float next = pointerX_ + dx;
    if (next < 0 || next > width) {
        // Out of room on the screen: lift the finger, it comes down again at the centre.
        Release(engine);
        return;
    }
    pointerX_ = next;
    engine.input().PointerMove({pointerX_, y});
}

void AutoplayRun::Release(eng::Engine& engine) {
    if (!down_) return;
    engine.input().PointerUp({pointerX_, engine.screenHeight() * 0.3f});
    down_ = false;
}

void AutoplayRun::Tick(eng::Engine& engine, RunGameControl& game) {
    UIRoot* ui = UIRoot::Inst;
    if (game.IsEndGame || game.BossStage()) {
        Release(engine);
        RunBossPanel* boss = ui ? ui->Get<RunBossPanel>() : nullptr;
        if (boss && game.Player && !game.Player->IsAttack && !game.IsEndGame) boss->OnPointerDown();
        return;
    }
    if (game.IsStartGame) Drag(engine, ChooseX(game));
}
