#pragma once
#include "config/ConfigEnums.h"
#include "model/BaseItemInfo.h"
#include "model/BaseSaveInfo.h"

#include <map>
#include <vector>

// Equipment and the card pool of a world.
struct EquipInfo : BaseSaveInfo {
    int GainTime = 0;   // random piece draws made so far
    int SleepTime = 0;  // seconds counted towards the next card-pool refresh
    // Worn piece per slot, -1 for none.
    std::map<EquipType, int> CurrentEquipIndex{
        {EquipType::武器, -1}, {EquipType::帽子, -1}, {EquipType::项链, -1}, {EquipType::衣服, -1}};
    // Progress of the three pieces of each slot.
    std::map<EquipType, std::vector<BaseItemInfo>> EquipItems{{EquipType::武器, std::vector<BaseItemInfo>(3)},
                                                              {EquipType::帽子, std::vector<BaseItemInfo>(3)},
                                                              {EquipType::项链, std::vector<BaseItemInfo>(3)},
                                                              {EquipType::衣服, std::vector<BaseItemInfo>(3)}};
    // Ids of pieces the player has not seen yet.
    std::map<EquipType, std::vector<int>> NewEquip{
        {EquipType::武器, {}}, {EquipType::帽子, {}}, {EquipType::项链, {}}, {EquipType::衣服, {}}};
    std::vector<int> CurrentSelectEquip;  // ids of the pieces offered in the card pool
    std::vector<int> CurrentCardNum;      // card counts of the offered pieces
    int FreeUseNum = 0;                   // free draws used today

    void InitDefault() override;

    template <class S, class V>
    static void Fields(S& s, V&& v) {
        v("GainTime", s.GainTime);
        v("SleepTime", s.SleepTime);
        v("CurrentEquipIndex", s.CurrentEquipIndex);
        v("EquipItems", s.EquipItems);
        v("NewEquip", s.NewEquip);
        v("CurrentSelectEquip", s.CurrentSelectEquip);
        v("CurrentCardNum", s.CurrentCardNum);
        v("FreeUseNum", s.FreeUseNum);
    }

    bool operator==(const EquipInfo&) const = default;
};
