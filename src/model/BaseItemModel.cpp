/*
 * Turns an item's configuration rows into per-level value and price lists, and answers level, cap
 * and progress questions from them and the save record. Init must run first, because it binds the
 * record that the level and rank accessors dereference. Levels and ranks are written straight into
 * that record, and changes are announced through the two events given to Init.
 */
#include "model/BaseItemModel.h"

#include "engine/Log.h"
#include "model/DataContral.h"
#include "model/EvolveModel.h"
#include "model/LevelModel.h"
#include "model/ListIndex.h"

#include <algorithm>
#include <cstdint>

void BaseItemModel::Init(int id, BaseItemInfo& info, Events lvEvt, Events advancedEvt) {
    ID = id;
    Info = &info;
    LVEvt = lvEvt;
    AdvancedEvt = advancedEvt;
    InitData();
}

void BaseItemModel::InitData() {
    const auto& items = DataContral::ExcleData().m_ItemData;
    const auto row = std::ranges::find(items, ID, &ItemData::ID);
    if (row == items.end()) {
        eng::Log::Error("BaseItemModel: no ItemData row for item {}", ID);
        Data = ItemData{};
    } else {
        Data = *row;
    }
    MaxList = Data.MaxLv;
    Values.clear();
    Consumes.clear();
    // The caps are cumulative, so the last one is the total number of levels: {10, 25} asks for 25
    // rows.
    const int levels = MaxList.empty() ? 0 : std::max(0, MaxList.back());
    const auto& rows = DataContral::ExcleData().m_ItemValueData;
    if (levels > static_cast<int>(rows.size())) {
        eng::Log::Error("BaseItemModel: item {} has {} levels but ItemValueData only {} rows", ID, levels, rows.size());
    }
    const int n = std::min(levels, static_cast<int>(rows.size()));
    Values.reserve(static_cast<std::size_t>(n));
    Consumes.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const auto cells = rows[static_cast<std::size_t>(i)].ForItem(ID);
        if (!cells) {
            eng::Log::Error("BaseItemModel: ItemValueData has no columns for item {}", ID);
            // Both lists are emptied together so they stay the same length; MaxLv then drops to -1
            // and AddLV refuses to go further.
            Values.clear();
            Consumes.clear();
            return;
        }
        Values.push_back(cells->Value);
        Consumes.push_back(cells->Consume);
    }
}

// Levels count from 0, hence the -1. With MaxList {10, 25} at rank 1 the cap is 24, but a table of
// only 20 rows lowers it to 19. A main item with no current level gets a cap of 0.
int BaseItemModel::MaxLv() const {
    int cap = 0;
    if (LinkedAttribute(ID)) {
        const LevelModel* level = DataContral::CurrentLevel();
        if (level) {
            cap = (ID == 101 ? level->MaxLV1() : ID == 102 ? level->MaxLV2() : level->MaxLV3()) - 1;
        }
    } else {
        cap = ListIndex::At(MaxList, Rank(), "BaseItemModel.MaxLv") - 1;
    }
    // Levels past the table's rows do not exist.
    return std::min(cap, static_cast<int>(Values.size()) - 1);
}

float BaseItemModel::Value() const { return ListIndex::At(Values, LV(), "BaseItemModel.Value"); }

float BaseItemModel::NextValue() const {
    return ListIndex::At(Values, std::min(MaxLv(), LV() + 1), "BaseItemModel.NextValue");
}

float BaseItemModel::Consume() const { return GetConsume(LV()); }

float BaseItemModel::GetConsume(int lv) const { return ListIndex::At(Consumes, lv, "BaseItemModel.GetConsume"); }

// Without a current world there is no balance to check, so the answer is no.
bool BaseItemModel::CanUp() const {
    const WorldModel* world = DataContral::CurrentWorld();
    return world && world->IsCurrencyEnough(consumeType, Consume());
}

void BaseItemModel::AddLV() {
    if (IsMax()) return;
    Info->Lv += 1;
    // The linked attribute is refreshed before the event, so listeners that read it see the new
    // total.
    LvUpCB();
    EvtDispatcher::Trigger(LVEvt, ID, HashCode());
}

void BaseItemModel::LvUpCB() {
    const auto attribute = LinkedAttribute(ID);
    if (!attribute) return;
    if (EvolveModel* evolve = DataContral::EvolveSystem()) evolve->RefreshAttributeValue(*attribute);
}

int BaseItemModel::RankBase() const {
    return Rank() <= 0 ? 0 : ListIndex::At(MaxList, Rank() - 1, "BaseItemModel.LocalLV");
}

int BaseItemModel::LocalLV() const { return LV() - RankBase(); }

int BaseItemModel::LocalMaxLV() const { return MaxLv() - RankBase(); }

// With MaxList {10, 25} and enough rows, level 17 at rank 1 gives (17 - 10) / (24 - 10) = 0.5.
float BaseItemModel::Progress() const {
    const int span = LocalMaxLV();
    // A rank with no level to gain is complete.
    return span > 0 ? static_cast<float>(LocalLV()) / static_cast<float>(span) : 1.0f;
}

bool BaseItemModel::CanAdvanced() const {
    // The cast to int matters for an empty list: an unsigned size minus one would wrap to a huge
    // number and allow the advance.
    return LV() == MaxLv() && Rank() < static_cast<int>(MaxList.size()) - 1;
}

// Nothing is checked here, so callers must ask CanAdvanced first. Unlike in AddLV, the callback
// runs after the event.
void BaseItemModel::Advanced() {
    Info->Rank += 1;
    EvtDispatcher::Trigger(AdvancedEvt, ID, HashCode());
    AdvancedCB();
}

int BaseItemModel::HashCode() const {
    // The 64-bit type keeps the shift by 32 defined on 32-bit platforms too. The result comes from
    // the object's address, so it must not be saved or compared between runs.
    const auto p = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(this));
    return static_cast<int>(static_cast<std::uint32_t>(p ^ (p >> 32)));
}

// MaxLv also uses this to tell main items from runner items: a new id added here would take its
// cap from the level's MaxLV3 instead of MaxList.
std::optional<AttributeType> BaseItemModel::LinkedAttribute(int id) {
    switch (id) {
        case 101: return AttributeType::InitLevel;
        case 102: return AttributeType::GameTime;
        case 103: return AttributeType::AddEXPScale;
        default: return std::nullopt;
    }
}
