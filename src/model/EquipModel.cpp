/*
 * Builds the equipment of a save from its records and the EquipItemData rows, then runs the card
 * set drawn from the pieces that are not yet full. Init must come first: it sets Info, which
 * nearly every other method uses, and fills the pools that GetRandomItem draws from.
 * RefreshEquipCards leads through GetSomeShard and GetRandomItem to AddToSet, which writes each
 * card both to the live lists and to the save. Those two pairs of lists must stay the same length
 * and order, since a card is addressed by its position.
 */
#include "model/EquipModel.h"

#include "core/ToolManager.h"
#include "engine/Log.h"
#include "model/DataContral.h"
#include "model/EvtArgRead.h"
#include "model/ModelHooks.h"

#include <algorithm>
#include <climits>

// Removes the three listeners Init added; one left behind would call into a destroyed object on
// the next tick.
EquipModel::~EquipModel() {
    EvtDispatcher::RemoveListener(Events::OnTimeChange, EvtListener(this, &EquipModel::OnTimeChange));
    EvtDispatcher::RemoveListener(Events::OnOfflineBack, EvtListener(this, &EquipModel::OnOfflineBack));
    EvtDispatcher::RemoveListener(Events::OnNewDay, EvtListener(this, &EquipModel::OnNewDay));
}

// EquipItems owns the pieces, while the dictionary, the pools and the card set hold plain pointers
// to them. Each piece also refers to its entry in the saved records, so those vectors must not
// grow or shrink after this.
void EquipModel::Init(EquipInfo& info) {
    Info = &info;
    EquipItems.clear();
    EquipDictionary.clear();
    const auto& rows = DataContral::ExcleData().m_EquipItemData;
    for (auto& [slot, records] : info.EquipItems) {
        std::vector<const EquipItemData*> slotRows;
        for (const EquipItemData& row : rows) {
            // The hundreds of an id name the slot, counted from 1: piece 203 gives 203 / 100 = 2
            // and belongs to the slot whose number is 1.
            if (row.ID / 100 == static_cast<int>(slot) + 1) slotRows.push_back(&row);
        }
        if (records.size() > slotRows.size()) {
            eng::Log::Error("EquipModel: slot {} has {} saved pieces but {} EquipItemData rows; the rest are skipped",
                            static_cast<int>(slot), records.size(), slotRows.size());
        }
        auto& pieces = EquipItems[slot];
        const std::size_t n = std::min(records.size(), slotRows.size());
        for (std::size_t i = 0; i < n; ++i) {
            auto piece = std::make_unique<EquipItemModel>();
            piece->Init(static_cast<int>(i), records[i], *slotRows[i], this);
            // On a repeated id emplace keeps the first piece, so GetItem finds that one; the
            // second still joins its slot.
            if (!EquipDictionary.emplace(piece->ID(), piece.get()).second) {
                eng::Log::Error("EquipModel: piece id {} appears twice", piece->ID());
            }
            pieces.push_back(std::move(piece));
        }
    }

    ItemPool = {{0, {}}, {1, {}}, {2, {}}};
    for (const auto& [slot, pieces] : EquipItems) {
        for (const auto& piece : pieces) {
            if (piece->IsFull()) continue;
            auto pool = ItemPool.find(static_cast<int>(piece->Grade()));
            if (pool == ItemPool.end()) {
                eng::Log::Error("EquipModel: piece {} has grade {}, which has no pool", piece->ID(),
                                static_cast<int>(piece->Grade()));
                continue;
            }
            pool->second.push_back(piece.get());
        }
    }

    // The saved set; a count missing from the save reads as an opened card.
    currentSelectEquip.clear();
    currentCardNum.clear();
    if (info.CurrentCardNum.size() != info.CurrentSelectEquip.size()) {
        eng::Log::Warning("EquipModel: the saved card set has {} cards and {} counts", info.CurrentSelectEquip.size(),
                          info.CurrentCardNum.size());
        // Cuts surplus counts as well as filling in missing ones, so the loop below can index both
        // lists with i.
        info.CurrentCardNum.resize(info.CurrentSelectEquip.size(), 0);
    }
    for (std::size_t i = 0; i < info.CurrentSelectEquip.size(); ++i) {
        const int id = info.CurrentSelectEquip[i];
        // -1 is the saved form of an empty card. An unknown id also becomes null but keeps its
        // place, so later cards still match their counts.
        EquipItemModel* piece = id == -1 ? nullptr : GetItem(id);
        if (id != -1 && !piece) eng::Log::Error("EquipModel: the saved card set names unknown piece {}", id);
        currentSelectEquip.push_back(piece);
        currentCardNum.push_back(info.CurrentCardNum[i]);
    }

    // The flag carries a new day found at start-up, whose event may have been raised before the
    // listener below exists.
    if (DataContral::Game && DataContral::Game->isNewDay) info.FreeUseNum = 0;

    EvtDispatcher::AddListener(Events::OnTimeChange, EvtListener(this, &EquipModel::OnTimeChange));
    EvtDispatcher::AddListener(Events::OnOfflineBack, EvtListener(this, &EquipModel::OnOfflineBack));
    EvtDispatcher::AddListener(Events::OnNewDay, EvtListener(this, &EquipModel::OnNewDay));
}

EquipItemModel* EquipModel::GetItem(int id) const {
    auto it = EquipDictionary.find(id);
    return it == EquipDictionary.end() ? nullptr : it->second;
}

int EquipModel::PoolTotal() const {
    int total = 0;
    for (const auto& [grade, pool] : ItemPool) total += static_cast<int>(pool.size());
    return total;
}

// GainTime goes up on every call, even when the result is null or GetSomeShard rejects it as a
// duplicate. An empty pool gets weight 0: with pool 1 empty the weights are 500, 0 and 150, so
// grade 0 is drawn about 77% of the time.
EquipItemModel* EquipModel::GetRandomItem() {
    const int picks = Info->GainTime;
    Info->GainTime += 1;
    const auto& first = ItemPool[0];
    if (picks == 0 && !first.empty()) return first.front();

    std::array<int, 3> weights{};
    for (std::size_t g = 0; g < weights.size(); ++g) {
        weights[g] = ItemPool[static_cast<int>(g)].empty() ? 0 : kCardRefreshWeights[g];
    }
    if (std::ranges::all_of(weights, [](int w) { return w == 0; })) return nullptr;
    const int grade = ToolManager::GetIndexByWeight(weights);
    if (grade < 0) return nullptr;
    const auto& pool = ItemPool[grade];
    return pool[static_cast<std::size_t>(ToolManager::getRandoms(0, static_cast<int>(pool.size())))];
}

void EquipModel::ClearSet() {
    currentSelectEquip.clear();
    currentCardNum.clear();
    Info->CurrentSelectEquip.clear();
    Info->CurrentCardNum.clear();
}

void EquipModel::AddToSet(EquipItemModel* item, int count) {
    currentSelectEquip.push_back(item);
    currentCardNum.push_back(count);
    Info->CurrentSelectEquip.push_back(item ? item->ID() : -1);
    Info->CurrentCardNum.push_back(count);
}

// Draws again whenever a piece is already in the set. The cap by PoolTotal lets that loop end:
// with two pieces left and num 3, n is 2, as a third distinct piece could never turn up.
void EquipModel::GetSomeShard(int num) {
    ClearSet();
    const int n = std::min(num, PoolTotal());
    while (static_cast<int>(currentSelectEquip.size()) < n) {
        EquipItemModel* item = GetRandomItem();
        if (!item) break;
        if (std::ranges::find(currentSelectEquip, item) != currentSelectEquip.end()) continue;
        const int band = std::max(0, ToolManager::GetIndexByWeight(kCardNumWeights));
        // The upper bound is exclusive: band 0 draws from 6 up to 11, giving 6-10, and band 2 from
        // 16 up to 21, giving 16-20.
        AddToSet(item, ToolManager::getRandoms(6 + 5 * band, 11 + 5 * band));
    }
}

void EquipModel::RefreshEquipCards() {
    // Reset before the event goes out, so a listener reading RemainSleepTime sees the full 60
    // seconds.
    Info->SleepTime = 0;
    if (ModelHooks::IsShowingTutorial()) {
        // The tutorial explains the screen on a known set.
        ClearSet();
        constexpr std::array<std::pair<int, int>, 3> kTutorialSet{{{101, 10}, {102, 11}, {203, 9}}};
        for (const auto& [id, count] : kTutorialSet) {
            EquipItemModel* item = GetItem(id);
            if (!item) eng::Log::Error("EquipModel: the tutorial set's piece {} does not exist", id);
            // A missing piece is still added, as an empty card, which keeps the set at three
            // cards.
            AddToSet(item, count);
        }
    } else {
        GetSomeShard(kSetSize);
    }
    EvtDispatcher::Trigger(Events::OnEquipSleepOver);
}

// Zeroes the count in both the live list and the save; the piece itself stays in the set, so the
// other positions do not shift.
void EquipModel::GetSelectEquipCards(int index) {
    if (index < 0 || index >= static_cast<int>(currentCardNum.size())) {
        eng::Log::Error("EquipModel.GetSelectEquipCards: no card {} in a set of {}", index, currentCardNum.size());
        return;
    }
    currentCardNum[static_cast<std::size_t>(index)] = 0;
    Info->CurrentCardNum[static_cast<std::size_t>(index)] = 0;
}

// Only future draws are affected: a piece already in the current set stays there, and EquipItems
// still owns it.
void EquipModel::RemoveItemByPool(EquipItemModel* item) {
    if (!item) return;
    auto pool = ItemPool.find(static_cast<int>(item->Grade()));
    if (pool == ItemPool.end()) return;
    std::erase(pool->second, item);
}

void EquipModel::SelectEquip(const EquipItemModel& model) {
    // Stored before the event, so listeners that ask CurrentItem already get the new piece.
    Info->CurrentEquipIndex[model.EquipType] = model.Index;
    EvtDispatcher::Trigger(Events::OnCurrentEquipChange, model.EquipType);
}

void EquipModel::RemoveEquip(::EquipType type) {
    Info->CurrentEquipIndex[type] = -1;
    EvtDispatcher::Trigger(Events::OnCurrentEquipChange, type);
}

int EquipModel::CurrentIndex(::EquipType type) const {
    auto it = Info->CurrentEquipIndex.find(type);
    // A slot without an entry reads as -1, the same as one emptied by RemoveEquip, and the lookup
    // adds nothing to the save.
    return it == Info->CurrentEquipIndex.end() ? -1 : it->second;
}

EquipItemModel* EquipModel::CurrentItem(::EquipType type) const {
    const int index = CurrentIndex(type);
    if (index == -1) return nullptr;
    auto slot = EquipItems.find(type);
    const std::size_t count = slot == EquipItems.end() ? 0 : slot->second.size();
    // A saved index can exceed the pieces built, for example index 4 in a slot of four; it is
    // logged and left as saved.
    if (index < 0 || index >= static_cast<int>(count)) {
        eng::Log::Error("EquipModel.CurrentItem: slot {} wears piece {} of {}; nothing is worn", static_cast<int>(type),
                        index, count);
        return nullptr;
    }
    return slot->second[static_cast<std::size_t>(index)].get();
}

bool EquipModel::UseFreeNum() {
    if (RemainFreeNum() <= 0) return false;
    Info->FreeUseNum += 1;
    return true;
}

// Only counts. Nothing here starts a refresh, so RemainSleepTime reaches 0 at 60 counted seconds
// and goes negative after that.
void EquipModel::OnTimeChange(EvtArgs) {
    if (!IsTimePause) Info->SleepTime += 1;
}

void EquipModel::OnOfflineBack(EvtArgs args) {
    if (IsTimePause) return;
    // A clock moved back gives negative seconds away; they do not wind the timer back.
    const float seconds = EvtArgRead::Float(args, 0).value_or(0.0f);
    // Written as a negated comparison so that NaN is turned away too.
    if (!(seconds > 0.0f)) return;
    // Adding in double and capping at INT_MAX keeps a long absence from overflowing the int;
    // fractions are dropped, so 20 + 12.7 becomes 32.
    Info->SleepTime = static_cast<int>(std::min(static_cast<double>(Info->SleepTime) + seconds, double{INT_MAX}));
}

void EquipModel::OnNewDay(EvtArgs) { Info->FreeUseNum = 0; }
