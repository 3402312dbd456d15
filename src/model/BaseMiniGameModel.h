#pragma once
#include "model/BaseMiniGameInfo.h"
#include "model/MiniGameType.h"

// Progress shared by the side games: unlocking by rewarded videos or by the main level, and the
// side game's own level.
class BaseMiniGameModel {
public:
    static constexpr int kNeedADNum = 3;
    static constexpr int kUnlockLevelID = 2;  // a main level past this one unlocks the mode

    BaseMiniGameModel() = default;
    virtual ~BaseMiniGameModel() = default;
    BaseMiniGameModel(const BaseMiniGameModel&) = delete;
    BaseMiniGameModel& operator=(const BaseMiniGameModel&) = delete;

    BaseMiniGameInfo* BaseInfo = nullptr;  // into the save tree
    MiniGameType GameType = MiniGameType::Run;

    void Init(BaseMiniGameInfo& info, MiniGameType type) {
        BaseInfo = &info;
        GameType = type;
    }

    // The side-game level to play, 0-based.
    int LevelIndex() const { return BaseInfo->Level; }
    void AddLevel() { BaseInfo->Level += 1; }
    // Three videos watched, or the current main level's ID above 2.
    bool IsUnlock() const;
    int UseADNum() const { return BaseInfo->ADNum; }
    int NeedADNum() const { return kNeedADNum; }
    int RemainADNum() const { return kNeedADNum - BaseInfo->ADNum; }
    void AddADNum() { BaseInfo->ADNum += 1; }
};
