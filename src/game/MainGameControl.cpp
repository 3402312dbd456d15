/*
 * Carries a level from loading to its result. Awake picks the boss and loads the map, Init fills
 * the screen, and StartGame sets the clock offers going and listens for level-ups. Play ends
 * through TryEndGame or AllClean; both lead to EnterBoss, which moves slime and camera to the
 * arena in timed steps. There ShootUnit throws units at the boss, and IEndGame plays out the
 * result. The flags bossStage_, IsEndGame and cleaning_ turn away calls that come too late.
 */
#include "game/MainGameControl.h"

#include "core/ToolManager.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SphereCollider.h"
#include "engine/Tweens.h"
#include "game/BaseBoss.h"
#include "game/BaseMap.h"
#include "game/BaseUnit.h"
#include "game/LaBaBox.h"
#include "game/MainPlayer.h"
#include "game/PlayerMoveContral.h"
#include "game/ShootUnitInfo.h"
#include "game/UnitShot.h"
#include "model/DataContral.h"
#include "model/LevelModel.h"
#include "model/WorldModel.h"
#include "present/AudioControl.h"
#include "present/CameraControl.h"
#include "present/ShowContral.h"
#include "present/UI_3D.h"
#include "sdk/SDKManager.h"
#include "ui/UIRoot.h"
#include "ui/screens/BossPanel.h"
#include "ui/screens/ClockPanel.h"
#include "ui/screens/DeathPanel.h"
#include "ui/screens/GamePanel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>
#include <string>

namespace {

int CurrentLevelId() {
    const LevelModel* level = DataContral::CurrentLevel();
    return level ? level->ID() : 1;
}

BossPanel* BossHud() { return UIRoot::Inst ? UIRoot::Inst->Get<BossPanel>() : nullptr; }

// How far the sphere collider on an object reaches sideways at the given uniform scale; 0 without one.
float Reach(const eng::Component* c, float scale) {
    const eng::SphereCollider* sphere = c ? c->gameObject()->GetComponent<eng::SphereCollider>() : nullptr;
    return sphere ? sphere->radius() * scale : 0.0f;
}

}  // namespace

float MainGameControl::BossFarClip(const CameraControl& cam) const {
    // The camera backs off with the slime's size: a big slime's camera sits so far behind it that
    // a far clip of 1000 would cut off the boss, the arena and the slime itself.
    const glm::vec3 spot = Player ? Player->Pos() : glm::vec3(0.0f);
    const float toBoss = Boss ? glm::distance(spot, Boss->transform()->position()) : BaseBoss::AttackLine;
    // A camera 1200 away and a boss 400 from the slime need (1200 + 400) * 1.25 = 2000; small sums
    // stay at 1000. The camera distance counts by its size, whatever its sign.
    return std::max(1000.0f, (std::abs(cam.WantedCamDistance()) + toBoss) * 1.25f);
}

void MainGameControl::Awake() {
    BaseGameControl::Awake();
    Inst = this;
    if (eng::GameObject* go = eng::GameObject::Find("BossMap")) BossMap = go->transform();
    if (eng::GameObject* go = eng::GameObject::Find("Pool")) UnitPool = go->transform();
    const LevelModel* level = DataContral::CurrentLevel();
    const int mapIndex = level ? level->MapIndex() : 0;

    // The level's boss alone stays active in the arena.
    eng::Transform* bossList = BossMap ? BossMap->Find("BossList") : nullptr;
    if (bossList && bossList->childCount() > 0) {
        int index = mapIndex;
        if (index < 0 || index >= bossList->childCount()) {
            eng::Log::Error("{}: no boss {} under BossMap/BossList ({} bosses); using the nearest one", gameObject()->name(),
                            mapIndex, bossList->childCount());
            // With three bosses, 5 becomes 2 and -1 becomes 0. The map below is still loaded by
            // the level's own number.
            index = std::clamp(index, 0, bossList->childCount() - 1);
        }
        const std::array<int, 1> chosen{index};
        ToolManager::SetAllChildActiveState(bossList, false, chosen);
        Boss = bossList->GetChild(index)->gameObject()->GetComponent<BaseBoss>();
    }
    if (!Boss) eng::Log::Error("{}: no boss under BossMap/BossList", gameObject()->name());

    Map = LoadMap(MapOverride.empty() ? "Map/Map_" + std::to_string(mapIndex) : MapOverride);
    if (Player) Player->transform()->set_position(Map->PlayerPos);

    if (BossMap) BossMap->gameObject()->SetActive(false);
    // StartGame and HideClock use this without a check, so it must exist before either runs.
    iShowClock = std::make_unique<IEnumeratorItem>(this);
    if (ShowContral::Inst) ShowContral::Inst->HideAll();
    mainPlayer = dynamic_cast<MainPlayer*>(Player.get());
    // The hook is shared and captures nothing: it looks up Inst when it is called, so a pick after
    // the controller has gone does nothing.
    UI_3D::OnPicked = [] {
        if (!Inst) return;
        Inst->HideClock(false);
        if (UIRoot::Inst) UIRoot::Inst->Add<ClockPanel>();
    };
}

void MainGameControl::OnDestroy() {
    EvtDispatcher::RemoveListener(Events::OnPlayerLevelUp, EvtListener(this, &MainGameControl::OnPlayerLevelUp));
    // Another controller may have woken and taken Inst already; its hook must then stay.
    if (Inst == this) {
        Inst = nullptr;
        UI_3D::OnPicked = nullptr;
    }
    BaseGameControl::OnDestroy();
}

void MainGameControl::Init() {
    BaseGameControl::Init();
    if (UIRoot::Inst) UIRoot::Inst->Add(UIRoot::kMainPanel);
    if (Map) Map->Init();
    if (!DataContral::IsShowClock && Map) {
        if (LaBaBox* box = Map->gameObject()->GetComponentInChildren<LaBaBox>()) box->gameObject()->SetActive(false);
    }
}

void MainGameControl::StartGame() {
    // A second start would begin the clock cycle again and add the listener twice.
    if (IsStartGame || IsEndGame) return;
    BaseGameControl::StartGame();
    if (Map) Map->StartGame();
    const int id = CurrentLevelId();
    if (SDKManager::Inst) SDKManager::Inst->SendEvent("levelstart", {{"number2", std::to_string(id)}});
    if (DataContral::IsShowClock && id != 1) iShowClock->Start(IShowClock());
    EvtDispatcher::AddListener(Events::OnPlayerLevelUp, EvtListener(this, &MainGameControl::OnPlayerLevelUp));
}

void MainGameControl::OnPlayerLevelUp(EvtArgs /*args*/) {
    // The clock is taken away and offered again, placed for the new size.
    if (IsShowClock) HideClock(true);
}

// Hidden for ClockWait, shown for ClockWait, until HideClock or EnterBoss stops it. The clock is
// put away here by hand because HideClock would stop the routine it was called from.
eng::Routine MainGameControl::IShowClock() {
    for (;;) {
        co_await eng::Seconds(ClockWait);
        ShowClockNow();
        co_await eng::Seconds(ClockWait);
        // HideClock(true) from inside: take it away and go round again.
        if (Clock) Clock->gameObject()->SetActive(false);
        IsShowClock = false;
    }
}

void MainGameControl::ShowClockNow() {
    if (!Clock) {
        eng::GameObject* clock = eng::Resources::Get().Instantiate(DataContral::Config.Clock);
        if (!clock) return;  // logged by the resources
        Clock = clock->transform();
    }
    Clock->gameObject()->SetActive(true);
    IsShowClock = true;
    const float s = Player ? Player->transform()->localScale().x : 1.0f;
    const glm::vec3 at = Player ? Player->transform()->position() : glm::vec3(0.0f);
    eng::Random& r = eng::Engine::Get().random();
    const glm::vec3 spread = s * glm::vec3(r.Range(0.1f, 0.2f), 0.0f, r.Range(0.1f, 0.2f));
    // That spread alone lies inside the slime's body, where the clock would be taken the moment
    // it appears: it goes out along the same direction until it clears the body by the spread.
    const float clear = Reach(Player.get(), s) + Reach(Clock.get(), s * ClockScale);
    // With clear at 6 and a spread of (1, 0, 1), the clock stands 7.41 away. The clock's reach was
    // taken at its final scale, not at the tiny one it starts with.
    Clock->set_position(at + glm::normalize(spread) * (clear + glm::length(spread)));
    Clock->set_localScale(glm::vec3(0.001f));
    eng::DOScale(Clock.get(), s * ClockScale, 0.5f).SetEase(eng::Ease::OutBack);
}

// Stops the cycle before touching the clock, so that it can't bring the clock back. With isShow a
// new cycle starts from its beginning, and the next clock comes a full ClockWait later.
void MainGameControl::HideClock(bool isShow) {
    iShowClock->Stop();
    if (Clock) {
        Clock->gameObject()->SetActive(false);
        IsShowClock = false;
    }
    if (isShow) iShowClock->Start(IShowClock());
}

// The first call asks the player through DeathPanel; HasFinish sends a later one straight to the
// boss with the answer false. An answer of true lets play go on, false enters the boss stage.
void MainGameControl::TryEndGame(std::function<void(bool)> playerCB) {
    if (bossStage_ || IsEndGame || cleaning_) return;
    if (HasFinish) {
        if (playerCB) playerCB(false);
        EnterBoss();
        return;
    }
    HasFinish = true;
    // The Ref lets the callback see that the controller is gone; a plain this would be left
    // dangling if the prompt outlived it.
    auto finish = [self = eng::Ref<MainGameControl>(this), playerCB](bool t) {
        // A prompt answered after the boss stage began (or the scene went) changes nothing.
        if (!self || self->bossStage_ || self->IsEndGame) return;
        if (playerCB) playerCB(t);
        if (!t) self->EnterBoss();
    };
    DeathPanel* prompt = UIRoot::Inst ? UIRoot::Inst->Add<DeathPanel>() : nullptr;
    if (prompt) {
        prompt->Init(finish);
    } else {
        finish(false);
    }
}

void MainGameControl::AllClean() {
    if (bossStage_ || IsEndGame || cleaning_) return;
    // Set at once, so that neither a second AllClean nor TryEndGame gets through in the half
    // second before EnterBoss.
    cleaning_ = true;
    BaseGameControl::AllClean();
    ToolManager::DoAction(
        0.5f,
        [this] {
            MarkAllClean();
            EnterBoss();
        },
        this);
}

void MainGameControl::EnterBoss() {
    if (!TakeBossStage()) return;
    // This must come before StartRoutine, or it would stop the arena sequence too. A clock still
    // showing is taken away below with no new one to follow.
    StopAllRoutines();
    if (PlayerMoveContral::Inst) PlayerMoveContral::Inst->Stop();
    ClosePrompts();
    StartRoutine(IEnterBoss());
    if (IsShowClock) HideClock(false);
}

// The swap to the arena happens 1.1 seconds in, and the fight starts at 2.1. The camera and the
// panels are looked up afresh after the waits, since they may have gone in between.
eng::Routine MainGameControl::IEnterBoss() {
    CameraControl* cam = CameraControl::Inst;
    if (cam) cam->StopFollow();
    if (Player) Player->EndGame();
    HideMainPanelPart("Root/Top");
    if (GamePanel* hud = Hud()) hud->ShowFinish();
    co_await eng::Seconds(0.5);

    if (Player) {
        eng::Transform* t = Player->transform();
        eng::DOMoveY(t, t->position().y + Player->Scale() * 0.05f * 8.0f, 0.4f);
    }
    co_await eng::Seconds(0.3);

    if (UIRoot::Inst) UIRoot::Inst->SetMask(1.0f, 0.3f, nullptr);
    co_await eng::Seconds(0.3);

    // Behind the mask: the slime in the arena, the camera on the boss.
    cam = CameraControl::Inst;
    if (cam) cam->SetZoomState(false);
    if (mainPlayer) mainPlayer->ResetTra();
    if (Player) Player->SetSize(std::min(Player->Scale(), 200.0f), true);
    if (Map) Map->gameObject()->SetActive(false);
    if (BossMap) BossMap->gameObject()->SetActive(true);
    if (cam) {
        cam->StartFollow();
        cam->SwitchCamMode(FreeCameraType::Boss, 0.1f);
        // Measured only now that the slime is in the arena and the camera in its boss mode;
        // earlier it would have used the distances of the map.
        if (cam->Cam) cam->Cam->farClipPlane = BossFarClip(*cam);
    }
    if (UIRoot::Inst) {
        UIRoot::Inst->Add<BossPanel>();
        if (GamePanel* hud = Hud()) hud->Hide();
        HideMainPanelPart("Root/Middle/AD");
        UIRoot::Inst->SetMask(0.0f, 0.3f, nullptr);
    }
    co_await eng::Seconds(0.5);

    if (BossPanel* panel = BossHud()) panel->HideTip();
    co_await eng::Seconds(0.5);

    if (Boss) Boss->Init();
    if (mainPlayer) mainPlayer->Attack();
}

void MainGameControl::ShootUnit(BaseUnit* unit) {
    if (!unit) return;
    if (BossPanel* panel = BossHud()) panel->RefreshUnitNum();
    eng::Transform* t = unit->transform();
    const glm::vec3 mouth = mainPlayer && mainPlayer->MouthPoint ? mainPlayer->MouthPoint->position()
                            : Player                            ? Player->Pos()
                                                                : glm::vec3(0.0f);
    const auto [p1, p2] = UnitShot::Launch(*unit, UnitPool.get(), mouth, Boss.get());

    // Both tweens' callbacks share this record, so it lives until the last of them lets go of it.
    auto info = std::make_shared<ShootUnitInfo>();
    info->unit = unit;
    info->control = this;
    info->unitTargetSize = (Player ? Player->Scale() : 1.0f) * 0.007f;
    const float bound = unit->BoundBoxSize > 0.0f ? unit->BoundBoxSize : 1.0f;
    // At a player Scale of 100 the target size is 0.7, so a unit with a bound of 2 is scaled to
    // 0.35 of InitScale. A bound of 0 counts as 1, which avoids dividing by zero.
    info->targetScale = unit->InitScale * info->unitTargetSize / bound;
    unit->AddTrail(std::min(ShootUnitInfo::MaxSize, unit->BoundBoxSize));

    eng::DOScale(t, info->targetScale, 0.25f).OnComplete([info] { info->OnScaled(); });
    // The unit reaches its size after 0.25 of the 0.7 seconds, when InQuart, slow at first, has
    // covered under 2 percent of the path.
    eng::DOPath(t, {p1, p2}, 0.7f, eng::PathType::CatmullRom).SetEase(eng::Ease::InQuart).OnComplete([info] {
        info->OnArrive();
    });
}

eng::Routine MainGameControl::IEndGame(bool result) {
    const std::string id = std::to_string(CurrentLevelId());
    if (SDKManager::Inst) SDKManager::Inst->SendEvent("levelend", {{"number3", id}, {"result", result ? "true" : "false"}});
    if (WorldModel* world = DataContral::CurrentWorld()) world->AddPlayNum();
    // The base ending runs through before the extra time for a win, 3 seconds, or a loss, 1.25 and
    // then 1.5.
    co_await BaseGameControl::IEndGame(result);
    if (result) {
        co_await eng::Seconds(3.0);
    } else {
        co_await eng::Seconds(1.25);
        if (mainPlayer) mainPlayer->Hurt();
        if (AudioControl* audio = AudioControl::Inst()) audio->ShowSFX("boss打主角时播放", 0, 1);
        if (CameraControl* cam = CameraControl::Inst) {
            cam->StopFollow();
            eng::DOLocalRotate(cam->transform(), {0.26f, 0.0f, 30.0f}, 1.5f).SetEase(eng::Ease::OutElastic);
        }
        co_await eng::Seconds(1.5);
    }
    if (UIRoot::Inst) {
        UIRoot::Inst->Close<BossPanel>(true);
        UIRoot::Inst->Add("CompletePanel");
    }
}
