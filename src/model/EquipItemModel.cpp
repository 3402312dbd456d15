/*
 * Joins a piece's saved rank and card count with its rows from the design tables. InitData builds
 * per-rank lists and a running card total, and the getters index those lists by the current rank
 * to answer how far the piece is and what it gives. Info points into the caller's record, so AddLV
 * and Advanced change the save data directly. Init has to run before any getter that reads it.
 */
#include "model/EquipItemModel.h"

#include "core/EvtDispatcher.h"
#include "engine/Log.h"
#include "model/DataContral.h"
#include "model/EquipModel.h"
#include "model/ListIndex.h"

#include <algorithm>

void EquipItemModel::Init(int index, BaseItemInfo& info, const EquipItemData& data, EquipModel* equip) {
    Index = index;
    Info = &info;
    Data = data;
    Equip = equip;
    // Reads the Data copied above, and comes before the limits below are asked for.
    InitData();
    const int rank = std::clamp(info.Rank, 0, Rows());
    // Stops one short of the card total and never goes below zero: with a total of 20, a saved 25
    // becomes 19. Such a cut alone logs no warning.
    const int cards = std::clamp(info.Lv, 0, std::max(0, CardTotal() - 1));
    if (rank != info.Rank || info.Lv < 0) {
        eng::Log::Warning("EquipItemModel {}: saved rank {} and cards {} brought to {} and {}", ID(), info.Rank,
                          info.Lv, rank, cards);
    }
    info.Rank = rank;
    info.Lv = cards;
}

void EquipItemModel::InitData() {
    EffectInfos.clear();
    const auto& effects = DataContral::ExcleData().m_EffectInfo;
    for (int id : Data.EffectID) {
        const auto it = std::ranges::find(effects, id, &EffectInfo::ID);
        if (it == effects.end()) {
            eng::Log::Error("EquipItemModel {}: no EffectInfo row {}", ID(), id);
            // The blank row holds the place, so positions in EffectInfos still match those in
            // Data.EffectID.
            EffectInfos.push_back(EffectInfo{id, {}, 0.0f, 0.0f});
        } else {
            EffectInfos.push_back(*it);
        }
    }
    GradeType = static_cast<EquipGradeType>(Data.Rank);
    // The hundreds of the ID give the slot: 203 / 100 - 1 is 1. The "::" is needed because the
    // member hides the enum's name.
    EquipType = static_cast<::EquipType>(Data.ID / 100 - 1);

    baseValue.clear();
    Consumes.clear();
    // Starts with 0 for rank 0, so the list is one longer than the rows. Rows needing 2, 5 and 10
    // cards give 0, 2, 7, 17.
    MaxList.assign(1, 0);
    int sum = 0;
    for (const EquipValueData& row : DataContral::ExcleData().m_EquipValueData) {
        const auto piece = row.ForPiece(ID());
        if (!piece) {
            // Without columns the piece has no rank to reach and is never drawn.
            eng::Log::Error("EquipItemModel: EquipValueData has no columns for piece {}", ID());
            baseValue.clear();
            Consumes.clear();
            MaxList.assign(1, 0);
            return;
        }
        baseValue.push_back(piece->Value);
        Consumes.push_back(piece->Consume);
        sum += piece->Card;
        MaxList.push_back(sum);
    }
}

std::string EquipItemModel::TypeIcon() const {
    return ListIndex::At(DataContral::Config.EquipTypeIcons, static_cast<int>(EquipType), "EquipItemModel.TypeIcon");
}

int EquipItemModel::MaxLv() const { return ListIndex::At(MaxList, Rank(), "EquipItemModel.MaxLv"); }

// Cards used up by earlier ranks. With totals 0, 2, 7, 17, a rank 2 piece holding 4 cards has base
// 2, so it shows 2 of 5.
int EquipItemModel::RankBase() const {
    return Rank() <= 0 ? 0 : ListIndex::At(MaxList, Rank() - 1, "EquipItemModel.LocalLV");
}

int EquipItemModel::LocalLV() const { return LV() - RankBase(); }

int EquipItemModel::LocalMaxLV() const { return MaxLv() - RankBase(); }

float EquipItemModel::Progress() const {
    const int need = LocalMaxLV();
    // Before the first card the rank needs nothing and shows empty.
    return need > 0 ? static_cast<float>(LocalLV()) / static_cast<float>(need) : 0.0f;
}

// Rank 1 uses row 0. A piece without cards has rank 0 and would index -1, so it shows the first
// row as a preview.
float EquipItemModel::BaseValue() const {
    return ListIndex::At(baseValue, LV() == 0 ? 0 : Rank() - 1, "EquipItemModel.BaseValue");
}

// Takes a row position, not a rank: 0 here is the row BaseValue reads at rank 1.
float EquipItemModel::GetBaseValue(int rank) const { return ListIndex::At(baseValue, rank, "EquipItemModel.GetBaseValue"); }

float EquipItemModel::Consume() const {
    return ListIndex::At(Consumes, LV() == 0 ? 0 : Rank() - 1, "EquipItemModel.Consume");
}

int EquipItemModel::AttributeLv(int index) const { return ListIndex::At(Data.EffectLv, index, "EquipItemModel.AttributeLv"); }

// Null when there is no effect to clamp to. The pointer goes stale once InitData refills the list.
const EffectInfo* EquipItemModel::Effect(int index) const {
    const int i = ListIndex::Clamp(index, EffectInfos.size(), "EquipItemModel effect");
    return i < 0 ? nullptr : &EffectInfos[static_cast<std::size_t>(i)];
}

std::string EquipItemModel::AttributeInfo(int index) const {
    const EffectInfo* e = Effect(index);
    return e ? e->Info : std::string();
}

float EquipItemModel::AttributeValue(int index) const {
    const EffectInfo* e = Effect(index);
    return e ? e->Value : 0.0f;
}

// Ids count from 1, unlike the indexes above. With EffectLv 1, 3, 5, a rank 3 piece has effects 1
// and 2 unlocked.
bool EquipItemModel::IsUnlockAttribute(int id) const {
    if (id < 1 || id > static_cast<int>(Data.EffectLv.size())) {
        eng::Log::Error("EquipItemModel {}: no effect {}", ID(), id);
        return false;
    }
    return Rank() >= Data.EffectLv[static_cast<std::size_t>(id - 1)];
}

// A locked effect yields 0, so callers can add the result without checking. Any valueIndex other
// than 0 selects Value2.
float EquipItemModel::TryGetAttributeValue(int id, int valueIndex) const {
    if (!IsUnlockAttribute(id)) return 0.0f;
    const EffectInfo* e = Effect(id - 1);
    if (!e) return 0.0f;
    return valueIndex == 0 ? e->Value : e->Value2;
}

// The first card also lifts the piece from rank 0 to 1; later cards only add to the count. A full
// piece leaves the card pool so that it is not offered again.
void EquipItemModel::AddLV() {
    const int before = Info->Lv;
    Info->Lv += 1;
    if (before == 0) Advanced();
    if (IsFull() && Equip) Equip->RemoveItemByPool(this);
}

// The rank changes before the event, so listeners that recompute see the new one.
void EquipItemModel::Advanced() {
    Info->Rank += 1;
    EvtDispatcher::Trigger(Events::OnEquipValueChange, ID());
}
