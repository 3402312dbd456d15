/*
 * Directs a runner level from loading to results. Awake finds the slime, the arena and the boss;
 * the first OnEnable loads the track, pairs its doors and moves the arena to the track's end.
 * StartGame opens the run, EnterBoss swaps track for arena in a timed routine, and ShootUnit sends
 * units at the boss. EndGame and EndGameFast both pass through TakeEnd, so a run finishes once,
 * and the flags IsStartGame, bossStage_ and IsEndGame keep the stages from repeating.
 */
#include "run/RunGameControl.h"

#include "core/GameSupport.h"
#include "core/ToolManager.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "game/BaseBoss.h"
#include "game/BaseUnit.h"
#include "game/UnitShot.h"
#include "model/DataContral.h"
#include "model/RunGameModel.h"
#include "present/AudioControl.h"
#include "present/CameraControl.h"
#include "present/Pool_Effect.h"
#include "run/Door.h"
#include "run/RewardArea.h"
#include "run/RunMoveContral.h"
#include "run/RunPlayer.h"
#include "sdk/SDKManager.h"
#include "ui/UIRoot.h"
#include "ui/screens/RunBossPanel.h"
#include "ui/screens/RunCompletePanel.h"
#include "ui/screens/RunGamePanel.h"
#include "ui/screens/RunMainPanel.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/geometric.hpp>

namespace {

constexpr float kRunExplosionChance = 0.3f;
// Fade-in time of the mask; IEnterBoss also subtracts it from its first wait.
constexpr float kRunMaskSeconds = 0.3f;

std::string RunControlLevelNumber() {
    const RunGameModel* run = DataContral::RunGame();
    // The model's index counts from 0 and the reported level from 1; without a model it reports
    // "1".
    return std::to_string((run ? run->LevelIndex() : 0) + 1);
}

template <class T>
T* RunControlScreen() {
    // Gives null when there is no UI root, so callers test the result before using it.
    return UIRoot::Inst ? UIRoot::Inst->Get<T>() : nullptr;
}

void RunControlHideTop() {
    RunMainPanel* main = RunControlScreen<RunMainPanel>();
    if (main && main->TopTra) main->TopTra->gameObject()->SetActive(false);
}

// The boss panel closes and the results screen opens.
void RunControlShowResults() {
    if (!UIRoot::Inst) return;
    UIRoot::Inst->Close<RunBossPanel>(true);
    UIRoot::Inst->Add<RunCompletePanel>();
}

void RunControlSendEnd(bool result) {
    if (SDKManager::Inst) {
        SDKManager::Inst->SendEvent("runlevelend", {{"runlevel", RunControlLevelNumber()}, {"result", result ? "true" : "false"}});
    }
}

}  // namespace

// Picks the track in order of priority: TrackOverride, then a TestLv other than -1, then the
// player's level. An empty result means there are no names to choose from, which InitMap handles
// as a missing track.
std::string RunGameControl::TrackPath() {
    if (!TrackOverride.empty()) return TrackPrefix + TrackOverride;
    const auto& names = DataContral::Config.LVPrefabNameList;
    if (names.empty()) return {};
    int n = DataContral::TestLv;
    if (n == -1) {
        const RunGameModel* run = DataContral::RunGame();
        const int count = static_cast<int>(names.size());
        const int level = run ? run->LevelIndex() : 0;
        // Levels past the last track start over, and the added count keeps a negative level in
        // range. With 5 tracks, level 7 gives 3 and level -1 gives 5.
        n = (level % count + count) % count + 1;
    }
    if (n < 1 || n > static_cast<int>(names.size())) {
        eng::Log::Error("runner: no track {} ({} tracks); playing the first", n, names.size());
        n = 1;
    }
    return TrackPrefix + names[static_cast<std::size_t>(n - 1)];
}

void RunGameControl::Awake() {
    Inst = this;
    if (eng::Transform* slime = transform()->Find("RunPlayer")) Player = slime->gameObject()->GetComponent<RunPlayer>();
    if (!Player) eng::Log::Error("{}: no RunPlayer on its child RunPlayer", gameObject()->name());
    if (eng::GameObject* go = eng::GameObject::Find("BossMap")) BossMap = go->transform();
    if (eng::GameObject* go = eng::GameObject::Find("Pool")) UnitPool = go->transform();

    // The runner level's boss alone stays active in the arena.
    eng::Transform* bossList = BossMap ? BossMap->Find("BossList") : nullptr;
    if (bossList && bossList->childCount() > 0) {
        const RunGameModel* run = DataContral::RunGame();
        const int wanted = run ? run->BossIndex() : 0;
        // With 3 bosses, a wanted index of 7 becomes 2 and is logged below.
        const int index = std::clamp(wanted, 0, bossList->childCount() - 1);
        if (index != wanted) {
            eng::Log::Error("{}: no boss {} under BossMap/BossList ({} bosses); using the nearest one", gameObject()->name(),
                            wanted, bossList->childCount());
        }
        const std::array<int, 1> chosen{index};
        ToolManager::SetAllChildActiveState(bossList, false, chosen);
        Boss = bossList->GetChild(index)->gameObject()->GetComponent<BaseBoss>();
    }
    if (!Boss) eng::Log::Error("{}: no boss under BossMap/BossList", gameObject()->name());
}

void RunGameControl::OnEnable() {
    // Enabling the object again must not load a second track or repeat the scene callback.
    if (initialised_) return;
    initialised_ = true;
    Init();
    GameSupport::RunSceneStartCB();
}

void RunGameControl::OnDestroy() {
    if (Inst == this) Inst = nullptr;
}

void RunGameControl::Init() {
    if (Player) Player->Init();
    if (UIRoot::Inst) UIRoot::Inst->Add<RunMainPanel>();
    InitMap();
    if (Player) Player->RefreshUI();
}

void RunGameControl::InitMap() {
    const std::string path = TrackPath();
    eng::GameObject* track = path.empty() ? nullptr : eng::Resources::Get().Instantiate(path);
    if (!track) {
        // Logged by the resources; the run goes on over nothing rather than not at all.
        eng::Log::Error("{}: track '{}' could not be loaded; the run has no track", gameObject()->name(), path);
        track = eng::GameObject::Create("EmptyTrack");
    }
    Map = track->transform();
    Doors.clear();
    // Passing true includes inactive doors. The list has to be complete before the pairing loop,
    // because each door searches all of Doors for its partner.
    for (Door* door : track->GetComponentsInChildren<Door>(true)) Doors.emplace_back(door);
    for (const eng::Ref<Door>& door : Doors) {
        if (door) door->CheckNearDoor();
    }
    RewardArea* end = track->GetComponentInChildren<RewardArea>(true);
    if (end && BossMap) {
        // EnterBoss later moves the slime to this same position, so the arena must be placed
        // before then.
        BossMap->set_position(end->transform()->position());
    } else if (!end) {
        eng::Log::Warning("{}: track '{}' has no RewardArea; the boss arena stays where it is", gameObject()->name(), path);
    }
    // The arena's floor runs far back over the track: it comes only with the boss stage.
    if (BossMap) BossMap->gameObject()->SetActive(false);
}

void RunGameControl::StartGame() {
    if (IsStartGame || IsEndGame) return;
    IsStartGame = true;
    if (Player) Player->StartGame();
    if (SDKManager::Inst) SDKManager::Inst->SendEvent("runlevelstart", {{"runlevel", RunControlLevelNumber()}});
}

void RunGameControl::EnterBoss() {
    if (bossStage_ || IsEndGame) return;
    bossStage_ = true;
    // Earlier routines are stopped before the new one starts; the other way round, this would
    // cancel the boss sequence itself.
    StopAllRoutines();
    if (RunMoveContral* move = RunMoveContral::Inst()) move->Stop();
    StartRoutine(IEnterBoss());
}

// Plays the change to the boss stage over about two seconds: one second of moving the slime,
// ending under the mask, then half a second until the tip goes and another half until the fight
// begins.
eng::Routine RunGameControl::IEnterBoss() {
    if (Player) Player->EndGame();
    RunControlHideTop();
    if (Player && BossMap) eng::DOMove(Player->transform(), BossMap->position(), 1.0f);
    // Waits 0.7 s, so the 0.3 s fade ends together with the slime's one-second move.
    co_await eng::Seconds(1.0 - kRunMaskSeconds);
    if (UIRoot::Inst) UIRoot::Inst->SetMask(1.0f, kRunMaskSeconds, nullptr);
    co_await eng::Seconds(kRunMaskSeconds);

    // Behind the mask the arena takes the track's place: its floor would cover the track.
    if (Map) Map->gameObject()->SetActive(false);
    if (BossMap) BossMap->gameObject()->SetActive(true);
    if (Player) Player->SetBoolAnimator("IsRun", false);
    if (CameraControl* cam = CameraControl::Inst) {
        cam->StopFollow();
        cam->SetZoomState(false);
        cam->StartFollow();
        cam->SwitchCamMode(FreeCameraType::Boss, 0.5f);
        if (cam->Cam) cam->Cam->farClipPlane = 1000.0f;
    }
    if (UIRoot::Inst) UIRoot::Inst->Add<RunBossPanel>();
    if (RunGamePanel* hud = RunControlScreen<RunGamePanel>()) hud->Hide();
    if (UIRoot::Inst) UIRoot::Inst->SetMask(0.0f, 0.3f, nullptr);
    co_await eng::Seconds(0.5);

    if (RunBossPanel* boss = RunControlScreen<RunBossPanel>()) boss->HideTip();
    co_await eng::Seconds(0.5);

    // The boss is initialised before the slime starts attacking it.
    if (Boss) Boss->Init();
    if (Player) Player->Attack();
}

// Launches one unit from the slime's mouth along a curved path to the boss. The hit is dealt by
// the completion callback, 0.7 s later, and not at launch.
void RunGameControl::ShootUnit(BaseUnit* unit) {
    if (!unit) return;
    if (RunBossPanel* boss = RunControlScreen<RunBossPanel>()) boss->RefreshUnitNum();
    eng::Transform* t = unit->transform();
    // Falls back from the mouth point to the slime's position, then to the origin.
    const glm::vec3 mouth = Player && Player->MouthPoint ? Player->MouthPoint->position()
                            : Player                     ? Player->Pos()
                                                         : glm::vec3(0.0f);
    const auto [p1, p2] = UnitShot::Launch(*unit, UnitPool.get(), mouth, Boss.get());

    // The trail is capped: a size of 0.3 gives 0.1, while 0.05 stays 0.05.
    unit->AddTrail(std::min(unit->BoundBoxSize, 0.1f));
    eng::DOScale(t, unit->InitScale, 0.25f);
    // The callback runs after this method has returned, when the unit or this controller may be
    // gone; it tests these references instead of relying on raw pointers.
    eng::Ref<BaseUnit> flying(unit);
    eng::Ref<RunGameControl> self(this);
    eng::DOPath(t, {p1, p2}, 0.7f, eng::PathType::CatmullRom).SetEase(eng::Ease::InQuart).OnComplete([flying, self] {
        if (!flying) return;
        // A unit that lands after the run has ended only disappears.
        const bool counts = self && !self->IsEndGame;
        if (counts) {
            if (RunBossPanel* boss = RunControlScreen<RunBossPanel>()) boss->AddFinishNum();
            if (self->Boss) self->Boss->Hit();
        }
        flying->gameObject()->SetActive(false);
        // A true counts also guarantees that self is set for the lines below. It was read before
        // the hit, so the blow that ends the run can still show its explosion.
        if (!counts || !ToolManager::Probability(kRunExplosionChance)) return;
        if (eng::Transform* boom = Pool_Effect::GetResources("Explosion", 2.0f)) {
            glm::vec3 at = flying->transform()->position();
            // Keeps the unit's own x and y but moves the explosion to the boss's attack depth.
            if (self->Boss) at.z = self->Boss->AttackPos().z;
            boom->set_position(at);
        }
    });
}

// Lets only the first ending through: it records the result, reports it and stops what is running.
// Later calls get false and must do nothing more, whatever result they carry.
bool RunGameControl::TakeEnd(bool result) {
    if (IsEndGame) return false;
    IsEndGame = true;
    result_ = result;
    RunControlSendEnd(result);
    if (AudioControl* audio = AudioControl::Inst()) audio->HideAllLoopSFX();
    // Also cancels a boss entry still in progress. Routines that belong to the ending have to
    // start after this call.
    StopAllRoutines();
    // The spit routine runs on the slime: it must not go on firing into a finished run.
    if (Player) Player->StopAttack();
    return true;
}

void RunGameControl::EndGame(bool result) {
    if (!TakeEnd(result)) return;
    // Started only once TakeEnd has returned, since its StopAllRoutines would end this routine
    // too.
    StartRoutine(IEndGame(result));
    if (RunMoveContral* move = RunMoveContral::Inst()) move->Stop();
}

// Ends the run like EndGame, but opens the results at once instead of waiting for IEndGame.
void RunGameControl::EndGameFast(bool result) {
    if (!TakeEnd(result)) return;
    if (RunMoveContral* move = RunMoveContral::Inst()) move->Stop();
    RunControlShowResults();
}

// Delays the results so the ending can be seen: 3 s after a win, and 1.25 + 1.5 = 2.75 s after a
// loss, with the slime's hurt reaction and the camera tilt between the two waits.
eng::Routine RunGameControl::IEndGame(bool result) {
    if (result) {
        co_await eng::Seconds(3.0);
    } else {
        co_await eng::Seconds(1.25);
        if (Player) Player->Hurt();
        if (AudioControl* audio = AudioControl::Inst()) audio->ShowSFX("boss打主角时播放", 0, 1);
        if (CameraControl* cam = CameraControl::Inst) {
            cam->StopFollow();
            eng::DOLocalRotate(cam->transform(), {0.26f, 0.0f, 30.0f}, 1.5f).SetEase(eng::Ease::OutElastic);
        }
        co_await eng::Seconds(1.5);
    }
    RunControlShowResults();
}
