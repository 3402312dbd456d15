/*
 * Runs a world's skins and wings directly on its save record. Init binds the record and builds an
 * item per skin row, and has to come first because the other methods follow Info unchecked. Video
 * counts, unlock flags and the wing bar change in the record at once, while selecting a skin or
 * unlocking a wing also makes the EvolveModel refresh the totals involved.
 */
#include "model/SkinModel.h"

#include "core/EvtDispatcher.h"
#include "engine/Log.h"
#include "model/DataContral.h"
#include "model/EvolveModel.h"
#include "model/ListIndex.h"

#include <algorithm>

namespace {
// The first entry of types equal to type, read at the same position of values; 0 when absent.
float FirstBonus(const std::vector<AttributeType>& types, const std::vector<float>& values, AttributeType type) {
    const auto it = std::ranges::find(types, type);
    if (it == types.end()) return 0.0f;
    const auto pos = static_cast<std::size_t>(it - types.begin());
    return pos < values.size() ? values[pos] : 0.0f;
}

int WingRows() { return static_cast<int>(DataContral::ExcleData().m_WingData.size()); }
}  // namespace

void SkinModel::Init(SkinInfo& skinInfo) {
    Info = &skinInfo;
    SkinList.clear();
    SkinDictionary.clear();
    for (const SkinData& row : DataContral::ExcleData().m_SkinData) {
        auto item = std::make_unique<SkinItemModel>();
        item->Init(row);
        // emplace leaves an existing entry alone, so lookups find the first row, though a repeated
        // row still gets its own item in SkinList. The raw pointer stays good after the move
        // below, since the item itself does not move.
        if (!SkinDictionary.emplace(row.ID, item.get()).second) {
            eng::Log::Error("SkinModel: skin id {} appears twice; the first row is used", row.ID);
        }
        SkinList.push_back(std::move(item));
    }
    if (Info->CurrentSelectSkinID == 0) Info->CurrentSelectSkinID = 1;
    // An empty map marks a new save. With a count of 0, a skin with ADTime 0 starts unlocked and
    // one with ADTime 2 starts locked.
    if (Info->SkinState.empty()) {
        for (const auto& item : SkinList) SetSkinState(item->ID(), GetADNum(item->ID()) >= item->Data.ADTime);
    }
}

SkinItemModel* SkinModel::GetItemModel(int skinID) const {
    auto it = SkinDictionary.find(skinID);
    if (it != SkinDictionary.end()) return it->second;
    eng::Log::Error("SkinModel: no skin {}", skinID);
    return nullptr;
}

bool SkinModel::GetSkinState(int id) { return Info->SkinState[id]; }

void SkinModel::SetSkinState(int id, bool state) { Info->SkinState[id] = state; }

int SkinModel::GetADNum(int id) { return Info->SkinADNum[id]; }

void SkinModel::AddADNum(int id) {
    // The count rises even for an id with no row, which then unlocks nothing. With ADTime 3, the
    // third call gives 3 >= 3 and unlocks.
    const int count = ++Info->SkinADNum[id];
    const SkinItemModel* item = GetItemModel(id);
    if (item && count >= item->Data.ADTime) SetSkinState(id, true);
}

void SkinModel::RefreshAttributes(std::initializer_list<AttributeType> types) const {
    EvolveModel* evolve = DataContral::EvolveSystem();
    if (!evolve) return;
    for (AttributeType t : types) evolve->RefreshAttributeValue(t);
}

void SkinModel::Select(int id) {
    if (id == Info->CurrentSelectSkinID) return;
    if (!GetItemModel(id)) return;
    // Stored before the refresh and the event, so code they run that asks for the selected skin
    // gets the new one.
    Info->CurrentSelectSkinID = id;
    RefreshAttributes({AttributeType::InitLevel, AttributeType::GameTime, AttributeType::AddMoveSpeedScale,
                       AttributeType::AddEXPScale});
    EvtDispatcher::Trigger(Events::OnSkinChange, id);
}

void SkinModel::ChackNewUnlockSkin() {
    const WorldModel* world = DataContral::CurrentWorld();
    if (!world || !world->Info) return;
    const int played = world->PlayNum();
    for (const auto& item : SkinList) {
        // Equality picks only the game that reaches the threshold: UnlockTime 5 matches at 5
        // games, not at 6.
        if (item->Data.UnlockTime == played) {
            Info->LastUnlockSkin = item->ID();
            return;
        }
    }
}

bool SkinModel::AddWingProgress(float step) {
    if (IsWingMax()) return false;
    // A bar at 0.8 plus 0.3 stops at 1.0 and returns true; it stays full until UnlockWing empties
    // it.
    SetWingProgress(std::min(WingProgress() + step, 1.0f));
    return WingProgress() >= 1.0f;
}

// With 4 rows, -1 leads to 0 and 3 stays at 3; with no rows the result is -1.
int SkinModel::NextWingIndex() const { return std::min(WingIndex() + 1, WingRows() - 1); }

std::string SkinModel::NextWingIcon() const {
    const auto& wings = DataContral::ExcleData().m_WingData;
    const int i = ListIndex::Clamp(NextWingIndex(), wings.size(), "SkinModel.NextWingIcon");
    return i < 0 ? std::string() : "Icon/Wing/" + wings[static_cast<std::size_t>(i)].ImageName;
}

// An empty wing table counts as finished too (-1 >= -1), so the bar never moves.
bool SkinModel::IsWingMax() const { return WingIndex() >= WingRows() - 1; }

void SkinModel::UnlockWing() {
    Info->WingProgress = 0.0f;
    Info->WingIndex = std::min(WingRows() - 1, WingIndex() + 1);
    RefreshAttributes({AttributeType::GameTime, AttributeType::AddEXPScale});
}

float SkinModel::GetAttribute(AttributeType type) const {
    float total = 0.0f;
    // Index -1 means no wing yet, which adds no bonus.
    if (WingIndex() >= 0) {
        const auto& wings = DataContral::ExcleData().m_WingData;
        const int i = ListIndex::Clamp(WingIndex(), wings.size(), "SkinModel wing");
        if (i >= 0) {
            const WingData& wing = wings[static_cast<std::size_t>(i)];
            total += FirstBonus(wing.AttributeTypeList, wing.AttributeValueList, type);
        }
    }
    if (const SkinItemModel* skin = CurrentSkinModel()) {
        total += FirstBonus(skin->Data.AttributeTypeList, skin->Data.AttributeValueList, type);
    }
    return total;
}
