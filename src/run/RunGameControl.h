#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <string>
#include <vector>

class BaseBoss;
class BaseUnit;
class Door;
class RunPlayer;
namespace eng {
class Transform;
}

// The controller of the runner (scene "RunPlay"): loads the level's track, places the boss arena
// at the track's reward area, starts the run, turns the end trigger into the boss stage and ends
// the run once, by the boss fight or at once when a door or trap takes the slime below level 1.
class RunGameControl : public eng::Component {
public:
    static constexpr const char* TrackPrefix = "RunGame/Map/";

    inline static RunGameControl* Inst = nullptr;  // cleared when it is destroyed
    // A track name played instead of the level's (the command line's --track); empty: none.
    inline static std::string TrackOverride;

    eng::Ref<eng::Transform> Map;  // the instantiated track
    eng::Ref<RunPlayer> Player;    // on the child "RunPlayer"
    std::vector<eng::Ref<Door>> Doors;
    eng::Ref<eng::Transform> BossMap;   // the scene object "BossMap"
    eng::Ref<BaseBoss> Boss;
    eng::Ref<eng::Transform> UnitPool;  // the scene object "Pool": parent of spat units
    bool IsEndGame = false;
    bool IsStartGame = false;

    // The track template of the current runner level: TrackOverride when set, else TestLv when
    // set, else the level index modulo the number of tracks, so the tracks repeat in order.
    // Empty without any track name.
    static std::string TrackPath();

    void Init();
    void InitMap();
    // Only once.
    void StartGame();
    // The end trigger: the run stops and the boss stage begins, once per run.
    void EnterBoss();
    // Flies a unit the slime spat at the boss.
    void ShootUnit(BaseUnit* unit);
    // Only the first end of either kind counts.
    virtual void EndGame(bool result);
    // The end without the routine: the results screen at once.
    void EndGameFast(bool result);

    bool BossStage() const { return bossStage_; }
    // The result the run ended with; meaningful once IsEndGame is set.
    bool Result() const { return result_; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    eng::Routine IEnterBoss();
    eng::Routine IEndGame(bool result);
    // The common part of both ends; false when the run had already ended.
    bool TakeEnd(bool result);

    bool initialised_ = false;
    bool bossStage_ = false;
    bool result_ = false;
};
