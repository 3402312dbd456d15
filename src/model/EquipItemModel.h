#pragma once
#include "config/ConfigEnums.h"
#include "config/EffectInfo.h"
#include "config/EquipItemData.h"
#include "model/BaseItemInfo.h"

#include <string>
#include <vector>

class EquipModel;

// One equipment piece collected as cards. Info.Lv counts every card collected, Info.Rank is the
// rank reached (0 = not owned); MaxList holds the cumulative card counts that complete each rank,
// so the piece is full once Lv reaches the last of them.
class EquipItemModel {
public:
    EquipItemModel() = default;
    EquipItemModel(const EquipItemModel&) = delete;
    EquipItemModel& operator=(const EquipItemModel&) = delete;

    EquipItemData Data;
    EquipGradeType GradeType{};
    ::EquipType EquipType{};
    std::vector<float> baseValue;  // per EquipValueData row
    std::vector<float> Consumes;   // per row: coins to advance from that rank
    std::vector<int> MaxList;      // [0, Card row 0, Card rows 0..1, ...]
    int Index = 0;                 // position in its slot
    BaseItemInfo* Info = nullptr;  // into the save tree
    EquipModel* Equip = nullptr;
    std::vector<EffectInfo> EffectInfos;

    // Stores the four, builds the tables, then brings the saved rank to at most the rows and the
    // cards to one short of full (a full piece returns to its pool).
    void Init(int index, BaseItemInfo& info, const EquipItemData& data, EquipModel* equip);
    void InitData();

    int ID() const { return Data.ID; }
    const std::string& Name() const { return Data.Name; }
    EquipGradeType Grade() const { return GradeType; }
    // Resource paths the screens load.
    std::string Icon() const { return "Icon/Equip/" + Data.IconName; }
    std::string TypeIcon() const;

    int LV() const { return Info->Lv; }
    void set_LV(int lv) { Info->Lv = lv; }
    int Rank() const { return Info->Rank; }
    int Rows() const { return static_cast<int>(MaxList.size()) - 1; }
    int CardTotal() const { return MaxList.back(); }
    // Cards that complete the current rank.
    int MaxLv() const;
    int MaxRank() const { return static_cast<int>(MaxList.size()); }
    bool IsMax() const { return LV() >= MaxLv(); }
    bool IsFull() const { return LV() >= CardTotal(); }
    bool IsEnd() const { return Rank() >= Rows(); }
    bool CanAdvanced() const { return LV() >= MaxLv() && Rank() < Rows(); }
    // Cards collected within the rank, and cards the rank needs.
    int LocalLV() const;
    int LocalMaxLV() const;
    float Progress() const;
    float BaseValue() const;
    float GetBaseValue(int rank) const;
    // Coins of the next advance.
    float Consume() const;

    // Effects, 0-based here ...
    int AttributeLv(int index) const;
    std::string AttributeInfo(int index) const;
    float AttributeValue(int index) const;
    // ... and 1-based here.
    bool IsUnlockAttribute(int id) const;
    // 0 while effect id is locked; Value for valueIndex 0, Value2 otherwise.
    float TryGetAttributeValue(int id, int valueIndex) const;

    // One more card; the first makes the piece owned at rank 1, the last takes it out of its pool.
    void AddLV();
    // One rank up, then Events::OnEquipValueChange with the piece id. Takes no coins.
    void Advanced();

private:
    int RankBase() const;
    const EffectInfo* Effect(int index) const;
};
