/*
 * Drives the slime through a round: it grows by eating, moves, spits what it ate at the boss and
 * reports progress to the HUD. The base class handles eating and levelling, and the overrides here
 * feed it size and experience curves from the current level and bonuses from the attribute system.
 * Level changes only set a flag; LateUpdate then redraws the HUD once for the frame and calls
 * AllClean when the map's unit count is reached. The spit routine empties EatUnitList from the
 * back and shrinks the slime with each unit.
 */
#include "game/MainPlayer.h"

#include "core/GameExtension.h"
#include "engine/Ease.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/Rigidbody.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "game/BaseBoss.h"
#include "game/BaseGameControl.h"
#include "game/BaseMap.h"
#include "game/BaseUnit.h"
#include "game/MainGameControl.h"
#include "game/PlayerMoveContral.h"
#include "model/DataContral.h"
#include "model/EvolveModel.h"
#include "model/EvtArgRead.h"
#include "model/LevelModel.h"
#include "model/SkinModel.h"
#include "present/AudioControl.h"
#include "ui/UIRoot.h"
#include "ui/screens/GamePanel.h"

#include <cmath>

namespace {

constexpr int kSizeItemId = 101;
constexpr float kTick = 0.05f;
constexpr float kSelfFireSeconds = 6.0f;
// Slower than this downwards is resting contact, not a fall: one physics step of gravity is 0.2 m/s.
constexpr float kFallingSpeed = 0.05f;

// Without an evolve system an attribute reads 0. That leaves the experience factor in AddEXP
// without a permanent bonus, but makes MoveSpeed 0, because the attribute is a direct factor
// there.
float Attribute(AttributeType type) {
    const EvolveModel* evolve = DataContral::EvolveSystem();
    return evolve ? evolve->GetAttribute(type) : 0.0f;
}

}  // namespace

// Larger loads fire more per tick, so emptying them takes far less than proportionally longer. For
// 1000 units the log to base 2.5 is about 7.54, so 1000 / (3.54 * 20) gives 14; for 100 it gives
// 4, which joins up with the fixed 4 below. The cutoff also keeps the divisor away from zero,
// which it reaches near 39 units.
int MainPlayer::ShotsPerTick(int count) {
    if (count < 100) return 4;
    const double log25 = std::log(static_cast<double>(count)) / std::log(2.5);
    return static_cast<int>(count / ((log25 - 4.0) * 20.0));
}

void MainPlayer::Init() {
    BasePlayer::Init();
    // Init may run again on the same slime; the flag keeps it from subscribing twice, which would
    // give two size levels for one item.
    if (!listeningItems_) {
        EvtDispatcher::AddListener(Events::OnMainItemUp, EvtListener(this, 0, [this](EvtArgs args) { OnMainItemUp(args); }));
        listeningItems_ = true;
    }
    if (const SkinModel* skins = DataContral::Skin()) {
        SwitchSkin(skins->CurrentSkinID());
        SwitchWing(skins->WingIndex());
    }
}

void MainPlayer::StartGame() {
    BasePlayer::StartGame();
    if (PlayerMoveContral::Inst) PlayerMoveContral::Inst->Play();
    RefreshProgress();
}

int MainPlayer::GetInitLV() {
    const EvolveModel* evolve = DataContral::EvolveSystem();
    return evolve ? evolve->GetAttribute_Int(AttributeType::InitLevel) : BasePlayer::GetInitLV();
}

float MainPlayer::GetSize(int index) {
    const LevelModel* level = DataContral::CurrentLevel();
    return level ? level->GetSize(index) : BasePlayer::GetSize(index);
}

float MainPlayer::GetPlayerExp(int index) {
    const LevelModel* level = DataContral::CurrentLevel();
    return level ? static_cast<float>(level->GetPlayerExp(index)) : BasePlayer::GetPlayerExp(index);
}

int MainPlayer::MaxLV() { return static_cast<int>(DataContral::ExcleData().m_MapData.size()) - 1; }

float MainPlayer::MoveSpeed() {
    return Attribute(AttributeType::MoveSpeed) * SpeedMultiple * (1 + TempAttributeValues[AttributeType::AddMoveSpeedScale]);
}

void MainPlayer::OnEatUnit(BaseUnit* unit) {
    if (!unit) return;
    if (unit->UnitType == BaseUnitType::LaBaBox) {
        if (!HasEndGame()) EatLaBaBox(unit);  // no reward reel over the boss stage
        return;
    }
    BasePlayer::OnEatUnit(unit);
}

void MainPlayer::AddEXP(float exp) {
    // The permanent and temporary bonuses add up before they multiply: 0.2 and 0.3 turn 10 points
    // into 15, not 15.6.
    const float scale = 1 + Attribute(AttributeType::AddEXPScale) + TempAttributeValues[AttributeType::AddEXPScale];
    BasePlayer::AddEXP(exp * scale);
}

void MainPlayer::OnSkinChange(EvtArgs /*args*/) { InitLV(); }

void MainPlayer::OnLVAdd() {
    BasePlayer::OnLVAdd();
    if (GamePanel* hud = HUD()) hud->LevelUp();
}

void MainPlayer::OnLVChange() {
    BasePlayer::OnLVChange();
    progressDirty_ = true;  // a level from the reel or an upgrade counts for the boss and the results
}

void MainPlayer::Attack() {
    if (EatUnitList.empty()) SetBossSpeed(3);
    BasePlayer::Attack();
}

eng::Routine MainPlayer::IAttack() {
    if (EatUnitList.empty()) co_return;  // nothing to spit: the boss already hurries
    const LevelModel* level = DataContral::CurrentLevel();
    const float base = level ? level->GetSize(0) : Scale();
    const int count = EatUnitNum();
    // Size lost per unit, so that the slime shrinks in a straight line to the level's starting
    // size. From scale 3 to base 1 with 10 units the step is 0.2, and the first shot leaves 2.8.
    const float step = (Scale() - base) / static_cast<float>(count);
    const int shots = ShotsPerTick(count);
    eng::Log::Info("spit: {} units, {} per tick, log2 - 5 = {}", count, shots, std::log2(static_cast<double>(count)) - 5.0);
    float elapsed = 0;
    float soundTime = 0;
    co_await eng::Seconds(kTick);
    while (true) {
        elapsed += kTick;
        // Units leave while IsAttack is set; once six seconds have passed they leave without it.
        if (!EatUnitList.empty() && (elapsed > kSelfFireSeconds || IsAttack)) {
            soundTime += kTick;
            if (soundTime >= 2 * kTick) {
                soundTime = 0;
                if (AudioControl* audio = AudioControl::Inst()) audio->ShowChangeSFX("吐东西时升调");
            }
            for (int i = 0; i < shots; ++i) {
                BaseUnit* unit = EatUnitList.back().get();
                EatUnitList.pop_back();
                if (unit && MainGameControl::Inst) MainGameControl::Inst->ShootUnit(unit);
                SetSize(base + step * static_cast<float>(EatUnitList.size()), false);
                // Ends the routine in the middle of a tick, since the next pass would call back()
                // on an empty list.
                if (EatUnitList.empty()) {
                    SetBossSpeed(6);
                    co_return;
                }
            }
        }
        co_await eng::Seconds(kTick);
    }
}

void MainPlayer::Move(glm::vec3 direction) {
    if (!rigidbody) return;
    float vy = rigidbody->velocity().y;
    if (vy > 0) vy *= 0.2f;  // rising is damped
    const float scale = Scale();
    rigidbody->set_velocity(direction * (MoveSpeed() * scale * 0.25f) + glm::vec3(0.0f, vy, 0.0f));
    // Falling is pushed. A slime resting on the ground reads a vertical speed a hair below zero;
    // pushed then, the ground's friction against the push stopped it dead for the step.
    if (vy < -kFallingSpeed) rigidbody->AddForce(glm::vec3(0.0f, -scale, 0.0f), eng::ForceMode::Force);
}

void MainPlayer::OnMainItemUp(const EvtArgs& args) {
    if (EvtArgRead::Int(args, 0) == kSizeItemId) AdjustLV(1, 0);
    Celebrate();
}

void MainPlayer::ResetTra() {
    transform()->set_localRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform()->set_position({0.0f, 0.05f, 0.0f});
}

void MainPlayer::EatLaBaBox(BaseUnit* box) {
    box->CloseCollider();  // taken once, however long it flies
    FlyToMouth(box, [this] {
        // Checked again on arrival, because the game may have ended while the box was in flight.
        if (!HasEndGame() && UIRoot::Inst) UIRoot::Inst->Add("BoxReward2Panel");
    });
}

void MainPlayer::Hurt() {
    if (DeathEffect) DeathEffect->Play();
    if (ModelTra) eng::DOScaleY(ModelTra.get(), 1.0f, 0.25f).SetEase(eng::Ease::InBack);
}

void MainPlayer::LateUpdate() {
    if (EatNum > 0 || progressDirty_) RefreshProgress();
    // Only a frame with a bite can finish the map, so a level change alone refreshes the HUD
    // without calling AllClean.
    if (EatNum > 0) {
        BaseGameControl* control = BaseGameControl::Inst;
        if (control && control->Map && EatUnitNum() >= control->Map->AllUnitNum) control->AllClean();
    }
    EatNum = 0;
    progressDirty_ = false;
}

void MainPlayer::OnDestroy() {
    BasePlayer::OnDestroy();
    EvtDispatcher::RemoveListener(Events::OnMainItemUp, EvtListener(this, 0, nullptr));
}

GamePanel* MainPlayer::HUD() { return UIRoot::Inst ? UIRoot::Inst->Get<GamePanel>() : nullptr; }

void MainPlayer::RefreshProgress() {
    if (GamePanel* hud = HUD()) {
        // Points are cut to whole numbers, so 99.9 of 100 shows as 99 and the bar does not look
        // full early.
        hud->RefreshProgress(static_cast<float>(SizeLV), std::trunc(CurrentEXP), std::trunc(MaxEXP));
    }
}

void MainPlayer::SetBossSpeed(float speedMultiple) {
    if (MainGameControl::Inst && MainGameControl::Inst->Boss) MainGameControl::Inst->Boss->SpeedMultiple = speedMultiple;
}
