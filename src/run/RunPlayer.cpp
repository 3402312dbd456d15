/*
 * Adapts the shared player to a runner level and turns the food eaten into ammunition for the
 * boss. While running, it records the first unit of each kind; EndGame then clones those into
 * EatUnitList, and IAttack empties that list shot by shot, shrinking the slime as it goes. EndGame
 * must come before Attack, since the shots are drawn from the list it builds. Level, size and
 * speed come from the run model when there is one and from BasePlayer when not.
 */
#include "run/RunPlayer.h"

#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "game/BaseBoss.h"
#include "game/BaseUnit.h"
#include "game/MainPlayer.h"
#include "model/DataContral.h"
#include "model/RunGameModel.h"
#include "present/AudioControl.h"
#include "run/RunGameControl.h"
#include "run/RunMoveContral.h"

#include <cmath>

namespace {

constexpr float kRunTick = 0.05f;
constexpr float kRunSelfFireSeconds = 6.0f;

RunGameModel* Run() { return DataContral::RunGame(); }

void RunScreenLevelUp() {}
void RunScreenProgress(float /*lv*/, float /*currentExp*/, float /*maxExp*/) {}

}  // namespace

void RunPlayer::Init() {
    BasePlayer::Init();
    // Index 0 selects skin id 1.
    if (const RunGameModel* run = Run()) SwitchSkin(run->CurrentSkinIndex() + 1);
    SwitchWing(-1);  // no wings in the runner
}

void RunPlayer::StartGame() {
    BasePlayer::StartGame();
    FoodDictionary.clear();
    if (RunMoveContral* move = RunMoveContral::Inst()) move->StartGame();
    RefreshUI();
    SetBoolAnimator("IsRun", true);
}

int RunPlayer::GetInitLV() {
    const RunGameModel* run = Run();
    return run ? static_cast<int>(run->InitLV.Value()) : BasePlayer::GetInitLV();
}

float RunPlayer::GetSize(int index) {
    const RunGameModel* run = Run();
    return run ? run->GetSize(index) : BasePlayer::GetSize(index);
}

float RunPlayer::GetPlayerExp(int index) {
    const RunGameModel* run = Run();
    return run ? static_cast<float>(run->GetPlayerExp(index)) : BasePlayer::GetPlayerExp(index);
}

int RunPlayer::MaxLV() { return RunMaxLV; }

float RunPlayer::MoveSpeed() {
    const RunGameModel* run = Run();
    return run ? run->MoveSpeed.Value() : BasePlayer::MoveSpeed();
}

void RunPlayer::OnEatUnit(BaseUnit* unit) {
    BasePlayer::OnEatUnit(unit);  // food only: the runner has no slot boxes
    RefreshUI();
}

void RunPlayer::EatFood(BaseUnit* food) {
    BasePlayer::EatFood(food);
    // Later units of a known Name change nothing here, so the entry stays the first one eaten.
    FoodDictionary.try_emplace(food->Name, food);
}

void RunPlayer::OnExpChange(bool isAdd) {
    RefreshUI();
    if (!isAdd && DeathEffect) DeathEffect->Play();
}

void RunPlayer::OnLVAdd() {
    BasePlayer::OnLVAdd();
    RunScreenLevelUp();
}

void RunPlayer::OnLVLess() {
    if (DeathEffect) DeathEffect->Play();
}

void RunPlayer::OnLVChange() { RefreshUI(); }

void RunPlayer::OnDeath() {
    SetBoolAnimator("IsRun", false);
    if (RunGameControl* control = RunGameControl::Inst) control->EndGameFast(false);
}

void RunPlayer::SwitchSkin(int id) {
    BasePlayer::SwitchSkin(id);
    // Looked up after the base switch, under the skin then current; a skin without prints leaves
    // FootprintEffect null and OnAttack silent.
    eng::Transform* prints = Effects ? Effects->Find(CurrentSkinName + "/Footprint") : nullptr;
    FootprintEffect = prints ? prints->gameObject()->GetComponent<eng::ParticleSystem>() : nullptr;
}

// Called by the event at the start of the "Run" clip, so each hop's landing leaves a print.
void RunPlayer::OnAttack(const std::string& /*key*/) {
    if (FootprintEffect) FootprintEffect->Play();
}

void RunPlayer::EndGame() {
    BasePlayer::EndGame();
    EatUnitList.clear();
    // The stock is SizeLV x 20 units whatever was eaten, shared evenly among the kinds.
    const int kinds = static_cast<int>(FoodDictionary.size());
    // At SizeLV 7 with three kinds, 140 / 3 gives 46 of each; the remainder of 2 is dropped. No
    // food means no stock and no division by zero.
    const int per = kinds == 0 ? 0 : SizeLV * StockPerLevel / kinds;
    for (const auto& [name, unit] : FoodDictionary) {
        if (!unit) continue;
        // Copies take over the renderer's state, so it is turned on before cloning.
        if (unit->Renderer) unit->Renderer->set_enabled(true);
        eng::Transform* parent = unit->transform()->parent();
        for (int i = 0; i < per; ++i) {
            eng::GameObject* copy = eng::GameObject::Instantiate(unit->gameObject(), parent);
            copy->transform()->set_localScale(unit->InitScale);
            if (BaseUnit* u = copy->GetComponent<BaseUnit>()) EatUnitList.emplace_back(u);
        }
    }
}

void RunPlayer::Attack() {
    BasePlayer::Attack();
    if (EatUnitList.empty()) SetBossSpeed(3);  // nothing to spit: the boss hurries in
}

eng::Routine RunPlayer::IAttack() {
    // back() and pop_back() below need a non-empty list.
    if (EatUnitList.empty()) co_return;
    const RunGameModel* run = Run();
    const float base = run ? run->GetSize(0) : CurveSize();
    const int count = EatUnitNum();
    // From curve size 5 to base 1 with 40 units, step is 0.1: the first shot leaves 4.9 and the
    // last leaves the base size.
    const float step = (CurveSize() - base) / static_cast<float>(count);
    const int shots = MainPlayer::ShotsPerTick(count);
    float elapsed = 0;
    float soundTime = 0;
    co_await eng::Seconds(kRunTick);
    while (true) {
        elapsed += kRunTick;
        // Firing waits for IsAttack or, failing that, for 6 seconds of ticks.
        if (elapsed > kRunSelfFireSeconds || IsAttack) {
            soundTime += kRunTick;
            // Sounds on every second firing tick, 0.1 s apart.
            if (soundTime >= 2 * kRunTick) {
                soundTime = 0;
                if (AudioControl* audio = AudioControl::Inst()) audio->ShowChangeSFX("吐东西时升调");
            }
            for (int i = 0; i < shots; ++i) {
                BaseUnit* unit = EatUnitList.back().get();
                EatUnitList.pop_back();
                if (unit && RunGameControl::Inst) RunGameControl::Inst->ShootUnit(unit);
                SetSize(base + step * static_cast<float>(EatUnitList.size()), false);
                // Tested after each shot, since a tick may have more shots than units left.
                if (EatUnitList.empty()) {
                    SetBossSpeed(6);
                    co_return;
                }
            }
        }
        co_await eng::Seconds(kRunTick);
    }
}

// Callers pass curve sizes and CurveSize divides by the same factor, so 1.2 goes in as 12 and
// reads back as 1.2.
void RunPlayer::SetSize(float size, bool changeFar) { BasePlayer::SetSize(size * BodyScale, changeFar); }

float RunPlayer::CurveSize() const { return Scale() / BodyScale; }

void RunPlayer::RefreshUI() { RunScreenProgress(static_cast<float>(SizeLV), std::trunc(CurrentEXP), std::trunc(MaxEXP)); }

void RunPlayer::Hurt() {
    if (DeathEffect) DeathEffect->Play();
    // Squashed flat by the boss's blow.
    if (ModelTra) {
        const float y = ModelTra->localScale().y;
        // InBack swells slightly before it squashes; the end height is 40% of the current one.
        eng::DOScaleY(ModelTra.get(), y * 0.4f, 0.25f).SetEase(eng::Ease::InBack);
    }
}

// EatNum starts again from 0 every frame, after the frame's updates have run.
void RunPlayer::LateUpdate() { EatNum = 0; }

void RunPlayer::SetBossSpeed(float speedMultiple) {
    if (RunGameControl::Inst && RunGameControl::Inst->Boss) RunGameControl::Inst->Boss->SpeedMultiple = speedMultiple;
}
