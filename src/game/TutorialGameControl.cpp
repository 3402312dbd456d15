/*
 * Runs the tutorial level on top of BaseGameControl: it loads the map, gathers its units and, once
 * started, moves the guide markers each time the player levels up. Running out of time does not
 * end it; clearing the map does, by way of AllClean, a short delay and Finish. IEndGame then wraps
 * the base ending with event reports, the play count and the closing panel.
 */
#include "game/TutorialGameControl.h"

#include "core/ToolManager.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Transform.h"
#include "game/BaseMap.h"
#include "game/BasePlayer.h"
#include "game/BaseUnit.h"
#include "game/PlayerMoveContral.h"
#include "model/DataContral.h"
#include "model/WorldModel.h"
#include "present/CameraControl.h"
#include "sdk/SDKManager.h"
#include "ui/UIRoot.h"
#include "ui/screens/GamePanel.h"

void TutorialGameControl::Awake() {
    BaseGameControl::Awake();
    Map = LoadMap(MapOverride.empty() ? "Map/Map_Tutorial" : MapOverride);
    for (BaseUnit* unit : Map->gameObject()->GetComponentsInChildren<BaseUnit>()) Units.emplace_back(unit);
    if (Player) Player->transform()->set_position(Map->PlayerPos);
}

void TutorialGameControl::OnDestroy() {
    // The listener points at this object, so it is removed with the same object and method that
    // StartGame registered.
    EvtDispatcher::RemoveListener(Events::OnPlayerLevelUp, EvtListener(this, &TutorialGameControl::OnPlayerLevelUp));
    BaseGameControl::OnDestroy();
}

void TutorialGameControl::Init() {
    BaseGameControl::Init();
    if (UIRoot::Inst) UIRoot::Inst->Add(UIRoot::kMainPanel);
    if (Map) Map->Init();
}

void TutorialGameControl::StartGame() {
    // Without this check a repeated call would report the start again and register the level-up
    // listener again.
    if (IsStartGame || IsEndGame) return;
    BaseGameControl::StartGame();
    if (UIRoot::Inst) UIRoot::Inst->Add("VideoPanel");
    if (GamePanel* hud = Hud()) {
        hud->SetTime(TutorialTime);
        if (hud->TimeImg) hud->TimeImg->gameObject()->SetActive(false);
        if (hud->ProgressImg) hud->ProgressImg->gameObject()->SetActive(false);
    }
    HideMainPanelPart("Root/Middle/AD");
    if (SDKManager::Inst) SDKManager::Inst->SendEvent("levelstart", {{"number2", "0"}});
    EvtDispatcher::AddListener(Events::OnPlayerLevelUp, EvtListener(this, &TutorialGameControl::OnPlayerLevelUp));
}

void TutorialGameControl::OnPlayerLevelUp(EvtArgs /*args*/) {
    if (!Player) return;
    const int lv = Player->SizeLV;
    // A unit's first child is its guide marker: shown on the units the slime has just grown into.
    for (const eng::Ref<BaseUnit>& unit : Units) {
        if (!unit || unit->transform()->childCount() == 0) continue;
        // The match is exact, so reaching level 3 shows the markers of level 3 units and hides
        // those of level 2.
        unit->transform()->GetChild(0)->gameObject()->SetActive(unit->SizeLV == lv);
    }
}

void TutorialGameControl::TryEndGame(std::function<void(bool)> playerCB) {
    // The tutorial's timer is hidden and must never strand the player: it refills instead.
    if (playerCB && !IsEndGame) playerCB(true);
}

void TutorialGameControl::AllClean() {
    if (IsEndGame || cleaning_) return;
    // Set at once, because Finish runs half a second later and a second call in between would
    // queue it again.
    cleaning_ = true;
    BaseGameControl::AllClean();
    ToolManager::DoAction(0.5f, [this] { Finish(); }, this);
}

void TutorialGameControl::Finish() {
    MarkAllClean();
    // Must come before EndGame, or it would also stop any routine started there.
    StopAllRoutines();
    if (PlayerMoveContral::Inst) PlayerMoveContral::Inst->Stop();
    if (CameraControl::Inst) CameraControl::Inst->StopFollow();
    if (Player) Player->EndGame();
    HideMainPanelPart("Root/Top");
    if (GamePanel* hud = Hud()) hud->ShowFinish();
    EndGame(true);
}

eng::Routine TutorialGameControl::IEndGame(bool result) {
    if (SDKManager::Inst) {
        SDKManager::Inst->SendEvent("guide");
        SDKManager::Inst->SendEvent("levelend", {{"number3", "0"}, {"result", result ? "true" : "false"}});
    }
    // Counted before the first wait, so the play is recorded even if the ending is cut short.
    if (WorldModel* world = DataContral::CurrentWorld()) world->AddPlayNum();
    co_await BaseGameControl::IEndGame(result);
    co_await eng::Seconds(1.25);
    if (UIRoot::Inst) UIRoot::Inst->Add("CompletePanel");
}
