#pragma once
#include "config/GameConfigurations.h"
#include "model/GameInfo.h"
#include "model/GameModel.h"
#include "model/PlayerInfo.h"
#include "model/PlayerModel.h"
#include "model/ResourcesConfig.h"
#include "model/WorldModel.h"

#include <functional>
#include <memory>
#include <string>

class SaveStore;

// The static hub through which the game reaches its data: the design tables, the two root save
// records and the models over them. Roots are shared so that models made over a root keep it
// alive when CleanData replaces it.
class DataContral {
public:
    static const GameConfigurations& ExcleData() { return m_data; }
    static void SetExcleData(GameConfigurations data) { m_data = std::move(data); }

    inline static std::shared_ptr<GameInfo> gameData;
    inline static std::shared_ptr<GameModel> Game;
    inline static std::shared_ptr<PlayerInfo> playerData;
    inline static std::shared_ptr<PlayerModel> Player;
    inline static ResourcesConfig Config;
    inline static bool IsDebug = false;     // skins count as unlocked, debug buttons work
    inline static bool IsShowClock = true;  // the main game shows its clock pickup
    inline static float TimeScale = 1.0f;   // restored after an ad paused the game
    inline static int TestLv = -1;          // any other value boots into the runner
    // Where the roots are loaded from and saved to; LoadData and SaveData need it.
    inline static std::shared_ptr<SaveStore> Store;

    // The first (and only) world; null before LoadData.
    static WorldModel* CurrentWorld() {
        return Player && !Player->WorldModels.empty() ? Player->WorldModels.front().get() : nullptr;
    }
    static LevelModel* CurrentLevel() {
        WorldModel* w = CurrentWorld();
        return w ? w->CurrentLevelModel() : nullptr;
    }
    static EquipModel* Equip() { return Sub(&WorldModel::Equip); }
    static DayTaskModel* DayTask() { return Sub(&WorldModel::DayTask); }
    static EvolveModel* EvolveSystem() { return Sub(&WorldModel::EvolveSystem); }
    static SkinModel* Skin() { return Sub(&WorldModel::Skin); }
    static RunGameModel* RunGame() { return Sub(&WorldModel::RunGame); }

    // The tables from the resource "ExcleData/GameConfigurations", then GameInfo and the calendar,
    // then PlayerInfo, the player model and its late set-up, then InitFinishCB. False, with
    // *error naming table and row, when the tables cannot be used: start-up cannot go on.
    static bool LoadData(const std::function<void()>& InitFinishCB = {}, std::string* error = nullptr);
    // Writes both roots in one transaction; false (logged) when the store refused.
    static bool SaveData();
    // The stored record merged into defaults, or fresh defaults, which are then saved.
    template <SaveRecord T>
    static std::shared_ptr<T> Load();
    template <SaveRecord T>
    static bool Save(const T& data);
    // Fresh default roots, saved; models made earlier keep their old records.
    static void CleanData();

    // Back to the start-up state, for test fixtures. Models go first so they drop their listeners.
    static void Reset() {
        Player.reset();
        Game.reset();
        playerData.reset();
        gameData.reset();
        m_data = {};
        Config = {};
        IsDebug = false;
        IsShowClock = true;
        TimeScale = 1.0f;
        TestLv = -1;
        Store.reset();
    }

private:
    template <class M>
    static M* Sub(std::shared_ptr<M> WorldModel::*member) {
        WorldModel* w = CurrentWorld();
        return w ? (w->*member).get() : nullptr;
    }

    inline static GameConfigurations m_data;
};
