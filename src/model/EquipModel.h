#pragma once
#include "config/ConfigEnums.h"
#include "core/EvtDispatcher.h"
#include "model/EquipInfo.h"
#include "model/EquipItemModel.h"

#include <array>
#include <map>
#include <memory>
#include <vector>

// The world's equipment: the twelve pieces by slot, the draw pools by grade (pieces not yet
// full), the current card set of up to three cards and the worn piece of each slot. It counts the
// seconds since the last card-set refresh and resets the daily free uses on a new day.
class EquipModel {
public:
    EquipModel() = default;
    ~EquipModel();
    EquipModel(const EquipModel&) = delete;
    EquipModel& operator=(const EquipModel&) = delete;

    // Grade weights for drawing a piece into the set, and weights of the three card-count bands
    // 6-10, 11-15 and 16-20.
    static constexpr std::array<int, 3> kCardRefreshWeights{500, 300, 150};
    static constexpr std::array<int, 3> kCardNumWeights{500, 300, 50};
    static constexpr int kSetSize = 3;
    static constexpr int kFreeNum = 10;
    static constexpr int kSleepTime = 60;  // seconds between automatic card-set refreshes

    EquipInfo* Info = nullptr;  // into the save tree
    std::map<::EquipType, std::vector<std::unique_ptr<EquipItemModel>>> EquipItems;
    std::map<int, EquipItemModel*> EquipDictionary;
    std::map<int, std::vector<EquipItemModel*>> ItemPool;  // grade -> pieces not full
    bool IsTimePause = false;  // while the card screen plays an opening

    // Builds the pieces, the pools and the saved card set, and starts listening to the clock,
    // offline returns and new days.
    void Init(EquipInfo& info);
    // Nothing of the equipment waits for the other models.
    void LaterInit() {}

    // Draws a new set (the fixed first set while a tutorial shows) and raises
    // Events::OnEquipSleepOver.
    void RefreshEquipCards();
    // A set of up to num distinct pieces with their card counts.
    void GetSomeShard(int num);
    // Marks card index of the set as opened.
    void GetSelectEquipCards(int index);
    const std::vector<EquipItemModel*>& CurrentSelectEquip() const { return currentSelectEquip; }
    const std::vector<int>& CurrentCardNum() const { return currentCardNum; }
    void RemoveItemByPool(EquipItemModel* item);

    void SelectEquip(const EquipItemModel& model);
    void RemoveEquip(::EquipType type);
    int CurrentIndex(::EquipType type) const;
    // The worn piece, or null.
    EquipItemModel* CurrentItem(::EquipType type) const;
    EquipItemModel* GetItem(int id) const;

    int FreeNum() const { return kFreeNum; }
    int RemainFreeNum() const { return kFreeNum - Info->FreeUseNum; }
    // Spends one of today's free uses; false when none is left.
    bool UseFreeNum();
    int SleepTime() const { return kSleepTime; }
    // Seconds until the next automatic refresh: the interval less the seconds counted.
    int RemainSleepTime() const { return kSleepTime - Info->SleepTime; }

private:
    // The very first pick of a save is the first piece of pool 0; later ones draw a grade by
    // weight among the non-empty pools and a piece of it uniformly. Null when every pool is empty.
    EquipItemModel* GetRandomItem();
    int PoolTotal() const;
    void ClearSet();
    void AddToSet(EquipItemModel* item, int count);

    void OnTimeChange(EvtArgs args);
    void OnOfflineBack(EvtArgs args);
    void OnNewDay(EvtArgs args);

    std::vector<EquipItemModel*> currentSelectEquip;  // null entries are empty cards
    std::vector<int> currentCardNum;                  // 0 = opened
};
