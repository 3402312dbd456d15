#pragma once
#include "core/EvtDispatcher.h"
#include "core/IEnumeratorItem.h"
#include "engine/Ref.h"
#include "game/BaseGameControl.h"

#include <memory>

class BaseBoss;
class BaseUnit;
class CameraControl;
class MainPlayer;
namespace eng {
class Transform;
}

// The controller of the main mode (scene "Play"): the level's map and boss, the clock pickup
// offered every 15 s, the extra-time offer, the boss stage and its end.
class MainGameControl : public BaseGameControl {
public:
    inline static MainGameControl* Inst = nullptr;
    static constexpr float ClockWait = 15.0f;   // seconds away, then seconds shown
    static constexpr float ClockScale = 0.08f;  // of the slime's scale

    eng::Ref<eng::Transform> BossMap;   // the scene object "BossMap"
    eng::Ref<eng::Transform> UnitPool;  // the scene object "Pool": parent of spat units
    eng::Ref<eng::Transform> Clock;     // the clock pickup, made on first use
    eng::Ref<BaseBoss> Boss;
    eng::Ref<MainPlayer> mainPlayer;
    bool IsShowClock = false;

    // Flies a unit the slime spat at the boss.
    void ShootUnit(BaseUnit* unit);
    // Takes the clock off the map; isShow true offers it again after the wait.
    void HideClock(bool isShow);

    void Init() override;
    void StartGame() override;
    void TryEndGame(std::function<void(bool)> playerCB) override;
    eng::Routine IEndGame(bool result) override;
    void AllClean() override;
    void EnterBoss() override;

    void Awake() override;
    void OnDestroy() override;

private:
    eng::Routine IShowClock();
    eng::Routine IEnterBoss();
    void OnPlayerLevelUp(EvtArgs args);
    void ShowClockNow();
    // The arena's far clip: 1000, or enough to reach past the boss from where the camera will sit.
    float BossFarClip(const CameraControl& cam) const;

    std::unique_ptr<IEnumeratorItem> iShowClock;
    bool cleaning_ = false;  // AllClean has scheduled the boss stage
};
