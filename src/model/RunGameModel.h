#pragma once
#include "config/RunBossData.h"
#include "model/BaseItemModel.h"
#include "model/BaseMiniGameModel.h"
#include "model/RunGameInfo.h"

#include <string>
#include <vector>

// The runner mode's progress: its three upgrade items, the size and experience curves of a run,
// the runner's own skin track and the boss of the current runner level.
class RunGameModel : public BaseMiniGameModel {
public:
    RunGameInfo* Info = nullptr;  // into the save tree
    BaseItemModel InitLV;     // 201
    BaseItemModel MoveSpeed;  // 202
    BaseItemModel Income;     // 203
    std::vector<BaseItemModel*> ItemModels;  // InitLV, MoveSpeed, Income
    std::vector<int> UnitEXPList;
    std::vector<int> PlayerEXPList;
    std::vector<float> PlayerSizeList;

    void Init(RunGameInfo& info);
    // The curves from RunMapData, one entry per row.
    virtual void InitData();
    // By 0-based row; an index outside the curve is clamped and logged.
    virtual float GetSize(int index) const;
    virtual int GetPlayerExp(int index) const;
    // By 1-based size level.
    virtual int GetUnitEXP(int sizeLV) const;

    int CurrentSkinIndex() const { return Info->CurrentSkinIndex; }
    void set_CurrentSkinIndex(int index) { Info->CurrentSkinIndex = index; }
    int UnlockSkinIndex() const { return Info->UnlockSkinIndex; }
    void set_UnlockSkinIndex(int count) { Info->UnlockSkinIndex = count; }

    // The runner skin track: skins at positions below UnlockSkinIndex are the runner's.
    float WingProgress() const { return Info->WingProgress; }
    void SetWingProgress(float progress) { Info->WingProgress = progress; }
    // Adds step to the bar unless every skin is earned, keeping it at most 1; true when the bar
    // is full (the new-runner-skin offer is due).
    bool AddWingProgress(float step);
    int WingIndex() const { return Info->UnlockSkinIndex; }
    // The next skin to earn.
    int NextWingIndex() const;
    std::string NextWingIcon() const;
    // Every skin earned. The skin at the last position is earned too, so the bar stops only once
    // UnlockSkinIndex covers all of them.
    bool IsWingMax() const;
    void UnlockWing();

    // The track template and boss of the level: Level modulo the number of templates.
    int BossIndex() const;
    float BossReward() const;
    float TargetLV() const;

private:
    // The RunBossData row at BossIndex (the last one, logged, when the table is shorter).
    const RunBossData* Boss() const;
};
