/*
 * Carries a game from scene load to its end. The first enable prepares the slime and runs the
 * scene's start action; StartGame then opens the per-frame updates and makes this object the
 * receiver of bonuses, and EndGame undoes both before starting the ending routine. One-way flags
 * guard the steps that must not repeat. HUD helpers do nothing when the screen they need is not
 * open.
 */
#include "game/BaseGameControl.h"

#include "core/GameSupport.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/BaseMap.h"
#include "game/BasePlayer.h"
#include "game/PlayerMoveContral.h"
#include "model/DataContral.h"
#include "model/ModelHooks.h"
#include "present/AudioControl.h"
#include "ui/UIRoot.h"
#include "ui/screens/ClockPanel.h"
#include "ui/screens/DeathPanel.h"
#include "ui/screens/GamePanel.h"

void BaseGameControl::Awake() {
    Inst = this;
    if (eng::Transform* slime = transform()->Find("MainPlayer")) Player = slime->gameObject()->GetComponent<BasePlayer>();
    if (!Player) eng::Log::Error("{}: no BasePlayer on its child MainPlayer", gameObject()->name());
}

void BaseGameControl::OnEnable() {
    if (initialised_) return;
    // Set before Init, so enabling the object again, even from inside Init, does not reset the
    // slime.
    initialised_ = true;
    Init();
    GameSupport::RunSceneStartCB();
}

void BaseGameControl::OnDestroy() {
    RemoveFreeUpdate();
    // The cast gives the same IGameBonus pointer that StartGame stored; with two base classes its
    // address can differ from that of this.
    ModelHooks::Clear(ModelHooks::GameBonus, static_cast<IGameBonus*>(this));
    // If another controller has already taken Inst, its pointer must survive the destruction of
    // this one.
    if (Inst == this) Inst = nullptr;
}

void BaseGameControl::Init() {
    if (Player) Player->Init();
}

void BaseGameControl::StartGame() {
    if (Player) Player->StartGame();
    GameSupport::AddListener_FreeUpdate(EvtListener(this, kFreeUpdateTag, [this](EvtArgs) { OnFreeUpdate(); }));
    IsStartGame = true;
    ModelHooks::GameBonus = this;
}

void BaseGameControl::TryEndGame(std::function<void(bool)> /*playerCB*/) {}

void BaseGameControl::EndGame(bool result) {
    if (IsEndGame) return;
    // Set before any other work, so a call that comes back here during the shutdown returns at
    // once and the first result stands.
    IsEndGame = true;
    result_ = result;
    ModelHooks::Clear(ModelHooks::GameBonus, static_cast<IGameBonus*>(this));
    if (AudioControl* audio = AudioControl::Inst()) audio->HideAllLoopSFX();
    // Has to come before StartRoutine below, or it would stop the ending routine as well.
    StopAllRoutines();
    RemoveFreeUpdate();
    // The spit routine runs on the slime: without this it would go on firing into a finished game.
    if (Player) Player->StopAttack();
    StartRoutine(IEndGame(result));
    if (PlayerMoveContral::Inst) PlayerMoveContral::Inst->Stop();
}

eng::Routine BaseGameControl::IEndGame(bool /*result*/) { co_await eng::NextFrame(); }

void BaseGameControl::AllClean() {
    if (GamePanel* hud = Hud()) hud->StopAllRoutines();
}

void BaseGameControl::EnterBoss() {}

void BaseGameControl::AddMoveSpeedScale(float value) { AddTempAttribute(AttributeType::AddMoveSpeedScale, value); }

void BaseGameControl::AddEXPScale(float value) { AddTempAttribute(AttributeType::AddEXPScale, value); }

void BaseGameControl::AddGameTime(float seconds) {
    if (GamePanel* hud = Hud()) hud->SetTime(seconds);
}

void BaseGameControl::AddTempAttribute(AttributeType type, float value) {
    // Bonuses add up: two of 0.1 give 0.2. BasePlayer::Init clears the table, so a bonus given
    // before it is lost.
    if (Player) Player->TempAttributeValues[type] += value;
}

void BaseGameControl::SetTime(float timeScale) {
    // Both values are set together so that the stored scale matches the running one.
    DataContral::TimeScale = timeScale;
    eng::Time::set_timeScale(timeScale);
}

void BaseGameControl::RemoveFreeUpdate() {
    GameSupport::RemoveListener_FreeUpdate(EvtListener(this, kFreeUpdateTag, nullptr));
}

bool BaseGameControl::TakeBossStage() {
    // The test and the mark happen in one call, so of two triggers in the same frame only the
    // first gets true. A finished game cannot enter the stage either.
    if (bossStage_ || IsEndGame) return false;
    bossStage_ = true;
    return true;
}

BaseMap* BaseGameControl::LoadMap(const std::string& path) {
    eng::GameObject* map = eng::Resources::Get().Instantiate(path);
    BaseMap* found = map ? map->GetComponent<BaseMap>() : nullptr;
    if (!found) {
        eng::Log::Error("{}: map {} could not be loaded; playing on an empty map", gameObject()->name(), path);
        // An object that loaded but has no BaseMap is removed, so it does not stay in the scene
        // beside the empty map.
        if (map) eng::GameObject::Destroy(map);
        found = eng::GameObject::Create("EmptyMap")->AddComponent<BaseMap>();
    }
    return found;
}

GamePanel* BaseGameControl::Hud() { return UIRoot::Inst ? UIRoot::Inst->Get<GamePanel>() : nullptr; }

void BaseGameControl::MarkAllClean() {
    GamePanel* hud = Hud();
    if (!hud) return;
    hud->SetFinishText("全部清空!!!");
    // Stopping the routines freezes the clock, so a time-out cannot follow an emptied map.
    hud->StopAllRoutines();
}

void BaseGameControl::ClosePrompts() {
    if (!UIRoot::Inst) return;
    UIRoot::Inst->Close<DeathPanel>(true);
    UIRoot::Inst->Close<ClockPanel>(true);
}

void BaseGameControl::HideMainPanelPart(const char* path) {
    if (!UIRoot::Inst) return;
    BasePanel* main = UIRoot::Inst->FindByTypeName(UIRoot::kMainPanel);
    if (!main) return;
    if (eng::Transform* part = main->transform()->Find(path)) part->gameObject()->SetActive(false);
}
