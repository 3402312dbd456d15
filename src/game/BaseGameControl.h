#pragma once
#include "config/ConfigEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "model/IGameBonus.h"

#include <functional>
#include <string>

class BaseMap;
class BasePlayer;
class GamePanel;

// The scene component that owns one game: the slime on its child "MainPlayer", the map, the start,
// the time-out and emptied-map decisions and the end. Init runs when it is first enabled, then the
// scene loader's start action. A game reaches its boss stage at most once and ends once.
//
// From the start until the end it is the game that box rewards pay into (ModelHooks::GameBonus):
// seconds onto the HUD's clock, bonuses onto the slime's temporary attributes for this game.
class BaseGameControl : public eng::Component, public IGameBonus {
public:
    inline static BaseGameControl* Inst = nullptr;
    // A map template to load instead of the level's own ("Map/Map_Test" for tests and --map).
    inline static std::string MapOverride;

    eng::Ref<BasePlayer> Player;
    bool IsStartGame = false;
    bool HasFinish = false;  // the extra-time offer has been made
    bool IsEndGame = false;
    eng::Ref<BaseMap> Map;

    virtual void Init();
    virtual void StartGame();
    // The HUD's timer ran out; playerCB(true) resumes it with extra time, playerCB(false) stops it.
    virtual void TryEndGame(std::function<void(bool)> playerCB);
    // Only the first call counts.
    virtual void EndGame(bool result);
    virtual eng::Routine IEndGame(bool result);
    // Every unit of the map is eaten.
    virtual void AllClean();
    // Starts the boss stage, once per game (nothing in the base).
    virtual void EnterBoss();
    // The game's time scale, also kept for after a rewarded video.
    static void SetTime(float timeScale);
    bool BossStage() const { return bossStage_; }
    // The result EndGame was given; meaningful once IsEndGame is set.
    bool Result() const { return result_; }

    void AddMoveSpeedScale(float value) override;
    void AddEXPScale(float value) override;
    void AddGameTime(float seconds) override;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

protected:
    static constexpr int kFreeUpdateTag = 1;
    static constexpr int kLevelUpTag = 2;
    // Per frame-hub free-update step while the game runs; nothing to do in the base.
    void OnFreeUpdate() {}
    void RemoveFreeUpdate();
    // Marks the boss stage as entered; false when it already was (the caller then does nothing).
    bool TakeBossStage();
    // The map template, or an empty map (logged) when it cannot be loaded, so play goes on.
    BaseMap* LoadMap(const std::string& path);
    // The open in-game HUD, or null.
    static GamePanel* Hud();
    // The emptied map's banner text on the HUD, whose routines (the timer) stop again.
    static void MarkAllClean();
    // Closes the prompts that pause the timer or stop the steering.
    static void ClosePrompts();
    // Hides the main screen's part at path ("Root/Top", "Root/Middle/AD") while that screen is open.
    static void HideMainPanelPart(const char* path);

    bool bossStage_ = false;
    bool result_ = false;

private:
    void AddTempAttribute(AttributeType type, float value);

    bool initialised_ = false;
};
