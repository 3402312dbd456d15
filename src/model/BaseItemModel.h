#pragma once
#include "config/ConfigEnums.h"
#include "config/ItemData.h"
#include "core/Events.h"
#include "model/BaseItemInfo.h"

#include <optional>
#include <string>
#include <vector>

// One upgrade item: a level and a rank kept in its save record, a value and a price per level from
// ItemValueData, and a level cap. Items 101-103 are the main mode's (capped by the current level's
// MaxLV1-3), 201-203 the runner's (capped per rank by ItemData.MaxLv). The item never spends
// currency: callers pay Consume and then call AddLV.
class BaseItemModel {
public:
    BaseItemModel() = default;
    virtual ~BaseItemModel() = default;
    BaseItemModel(const BaseItemModel&) = delete;
    BaseItemModel& operator=(const BaseItemModel&) = delete;

    int ID = 0;
    std::vector<int> MaxList;  // ItemData.MaxLv: cumulative level caps per rank
    BaseItemInfo* Info = nullptr;  // into the save tree
    ItemData Data;
    Events LVEvt = Events::None;
    Events AdvancedEvt = Events::None;
    std::vector<float> Values;    // value per level
    std::vector<float> Consumes;  // price of going from a level to the next
    CurrencyType consumeType = CurrencyType::Coin;

    void Init(int id, BaseItemInfo& info, Events lvEvt, Events advancedEvt);
    void InitData();

    void SetConsumeType(CurrencyType type) { consumeType = type; }
    CurrencyType ConsumeType() const { return consumeType; }
    const std::string& Name() const { return Data.Name; }
    int LV() const { return Info->Lv; }
    void set_LV(int lv) { Info->Lv = lv; }
    int Rank() const { return Info->Rank; }

    // Main items: the current level's MaxLV1/2/3 - 1; runner items: MaxList[Rank] - 1. Never past
    // the last level the table has.
    int MaxLv() const;
    float Value() const;
    // The value one level up, or Value at the cap.
    float NextValue() const;
    float Consume() const;
    float GetConsume(int lv) const;
    // The balance covers the price; the cap is IsMax's business.
    bool CanUp() const;
    bool IsMax() const { return LV() >= MaxLv(); }
    // The rewarded-video upgrade: offered for the size item only below level 3.
    bool CanADUP() const { return !(ID == 101 && LV() >= 3); }

    // One level up unless at the cap: refreshes the linked attribute, then raises LVEvt with the
    // item id and HashCode().
    virtual void AddLV();
    // Refreshes the attribute total the item feeds (main items only).
    virtual void LvUpCB();
    // The level within the current rank.
    virtual int LocalLV() const;
    virtual void AdvancedCB() {}

    int LocalMaxLV() const;
    float Progress() const;
    bool CanAdvanced() const;
    bool IsLastRank() const { return Rank() + 1 == static_cast<int>(MaxList.size()); }
    // One rank up (level unchanged), then AdvancedEvt with the item id and HashCode().
    void Advanced();

    // Distinguishes this item model from every other one alive in the run.
    int HashCode() const;
    // The attribute a level-up refreshes: InitLevel, GameTime, AddEXPScale for 101, 102, 103.
    static std::optional<AttributeType> LinkedAttribute(int id);

private:
    // Levels below the rank: 0 at rank 0, else MaxList[Rank - 1].
    int RankBase() const;
};
