#pragma once
#include "config/LevelData.h"
#include "config/MapData.h"
#include "model/LevelInfo.h"

#include <string>
#include <vector>

// One main-mode level (a LevelData row) and the growth curves of its map, one entry per MapData
// row: the player's scale and the experience of each size level, and what an eaten unit gives.
class LevelModel {
public:
    LevelModel() = default;
    virtual ~LevelModel() = default;
    LevelModel(const LevelModel&) = delete;
    LevelModel& operator=(const LevelModel&) = delete;

    int Index = 0;
    LevelInfo* Info = nullptr;
    LevelData Data;
    std::vector<int> UnitEXPList;
    std::vector<int> PlayerEXPList;
    std::vector<float> PlayerSizeList;

    // value is clamped to the LevelData rows.
    void Init(LevelInfo& info, int value);
    virtual void InitData();

    virtual int ID() const { return Index + 1; }
    virtual const std::string& Name() const { return Data.Name; }
    virtual int MapIndex() const { return Data.MapID; }
    virtual float TargetLV() const { return Data.TargetSize; }
    virtual float RewardCoin() const { return Data.RewardCoin; }
    virtual int MaxLV1() const { return Data.MaxLV1; }
    virtual int MaxLV2() const { return Data.MaxLV2; }
    virtual int MaxLV3() const { return Data.MaxLV3; }
    // Resource path of the boss icon: "Icon/Boss/Boss_Icon_0" followed by MapIndex + 1.
    std::string BossIcon() const;

    // By 0-based row (size level - 1); an index outside the curve is clamped and logged.
    virtual float GetSize(int index) const;
    virtual int GetPlayerExp(int index) const;
    // By 1-based size level.
    virtual int GetUnitEXP(int sizeLV) const;

protected:
    void ClearCurves();
    void AppendCurves(const MapData::Curves& c);
};
