#pragma once
#include "config/ConfigEnums.h"
#include "model/BaseSaveInfo.h"
#include "model/DayTaskInfo.h"
#include "model/DungeonInfo.h"
#include "model/EquipInfo.h"
#include "model/EvolveInfo.h"
#include "model/LevelInfo.h"
#include "model/RunGameInfo.h"
#include "model/SkinInfo.h"

#include <array>
#include <map>
#include <vector>

// Everything a world keeps: balances, the current level and the records of its sub-models.
// Members named like their type are declared with the global name of the type.
struct WorldInfo : BaseSaveInfo {
    static constexpr int kCurrencySlots = 10;
    static constexpr int kLevelSlots = 9;  // level slots per world; the last index is 8

    // Balances indexed by CurrencyType; slots 3 to 9 are spare.
    std::array<float, kCurrencySlots> Currency{0.0f, 80.0f};
    int CurrentLevel = 0;
    ::EvolveInfo EvolveInfo;
    ::EquipInfo EquipInfo;
    ::SkinInfo SkinInfo;
    ::DayTaskInfo DayTaskInfo;
    std::vector<LevelInfo> LevelInfos = std::vector<LevelInfo>(kLevelSlots);
    DungeonInfo BuildDungeon;
    float MaxSizeProgress = 0;  // best size progress reached in the current level
    int PlayNum = 0;            // finished games
    // Paid by the main screen's free-currency video, per currency.
    std::map<CurrencyType, float> RewardNum{{CurrencyType::Coin, 1000.0f}};
    bool ZoomState = false;
    RunGameInfo RunGame;

    void InitDefault() override;

    template <class S, class V>
    static void Fields(S& s, V&& v) {
        v("Currency", s.Currency);
        v("CurrentLevel", s.CurrentLevel);
        v("EvolveInfo", s.EvolveInfo);
        v("EquipInfo", s.EquipInfo);
        v("SkinInfo", s.SkinInfo);
        v("DayTaskInfo", s.DayTaskInfo);
        v("LevelInfos", s.LevelInfos);
        v("BuildDungeon", s.BuildDungeon);
        v("MaxSizeProgress", s.MaxSizeProgress);
        v("PlayNum", s.PlayNum);
        v("RewardNum", s.RewardNum);
        v("ZoomState", s.ZoomState);
        v("RunGame", s.RunGame);
    }

    bool operator==(const WorldInfo&) const = default;
};
