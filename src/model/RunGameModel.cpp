/*
 * Serves the runner mode from two sources: progress kept in place in the RunGameInfo given to
 * Init, and design tables reached through DataContral. Init must run first, since it sets Info and
 * fills the curves. Curve, icon and boss lookups go through ListIndex, so a position outside a
 * table moves to its nearest end.
 */
#include "model/RunGameModel.h"

#include "engine/Log.h"
#include "model/DataContral.h"
#include "model/ListIndex.h"

#include <algorithm>

namespace {
int SkinRows() { return static_cast<int>(DataContral::ExcleData().m_SkinData.size()); }
}  // namespace

void RunGameModel::Init(RunGameInfo& info) {
    BaseMiniGameModel::Init(info, MiniGameType::Run);
    // The model keeps only a pointer, so info must outlive it; the skin, bar and boss methods read
    // through it unchecked.
    Info = &info;
    InitLV.Init(201, info.InitLV, Events::OnRunItemUp, Events::OnRunItemAdvanced);
    MoveSpeed.Init(202, info.MoveSpeed, Events::OnRunItemUp, Events::OnRunItemAdvanced);
    Income.Init(203, info.Income, Events::OnRunItemUp, Events::OnRunItemAdvanced);
    ItemModels = {&InitLV, &MoveSpeed, &Income};
    for (BaseItemModel* item : ItemModels) item->SetConsumeType(CurrencyType::RunCoin);
    InitData();
}

void RunGameModel::InitData() {
    // Cleared first so that a repeated call does not append the rows twice.
    UnitEXPList.clear();
    PlayerEXPList.clear();
    PlayerSizeList.clear();
    for (const RunMapData& row : DataContral::ExcleData().m_RunMapData) {
        UnitEXPList.push_back(row.UnitExp);
        PlayerEXPList.push_back(row.Exp);
        PlayerSizeList.push_back(row.Scale);
    }
}

float RunGameModel::GetSize(int index) const { return ListIndex::At(PlayerSizeList, index, "RunGameModel.GetSize"); }

int RunGameModel::GetPlayerExp(int index) const {
    return ListIndex::At(PlayerEXPList, index, "RunGameModel.GetPlayerExp");
}

int RunGameModel::GetUnitEXP(int sizeLV) const {
    // Size level 1 reads row 0.
    return ListIndex::At(UnitEXPList, sizeLV - 1, "RunGameModel.GetUnitEXP");
}

bool RunGameModel::AddWingProgress(float step) {
    if (IsWingMax()) return false;
    // A bar at 0.9 with a step of 0.2 stops at 1.0. It stays full, and further calls return true,
    // until UnlockWing empties it.
    SetWingProgress(std::min(WingProgress() + step, 1.0f));
    return WingProgress() >= 1.0f;
}

// The unlocked count is also the 0-based position of the next skin: with 1 unlocked, position 1.
// Once all 3 of 3 are unlocked it stays at 2, the last row.
int RunGameModel::NextWingIndex() const { return std::min(UnlockSkinIndex(), SkinRows() - 1); }

std::string RunGameModel::NextWingIcon() const {
    const auto& skins = DataContral::ExcleData().m_SkinData;
    const int i = ListIndex::Clamp(NextWingIndex(), skins.size(), "RunGameModel.NextWingIcon");
    return i < 0 ? std::string() : "Icon/Skin/" + skins[static_cast<std::size_t>(i)].ImageName;
}

bool RunGameModel::IsWingMax() const { return UnlockSkinIndex() >= SkinRows(); }

void RunGameModel::UnlockWing() {
    Info->WingProgress = 0.0f;
    Info->UnlockSkinIndex = std::min(SkinRows(), UnlockSkinIndex() + 1);
}

int RunGameModel::BossIndex() const {
    const int templates = static_cast<int>(DataContral::Config.LVPrefabNameList.size());
    if (templates == 0) {
        eng::Log::Error("RunGameModel.BossIndex: there are no runner level templates");
        return 0;
    }
    // With 4 templates, level 6 gives 2. The remainder takes the sign of Level, so -1 gives -1 and
    // is moved up to 3.
    const int m = Info->Level % templates;
    return m < 0 ? m + templates : m;
}

const RunBossData* RunGameModel::Boss() const {
    const auto& bosses = DataContral::ExcleData().m_RunBossData;
    // The index is bounded by the template count, not by the boss table, so it is clamped again
    // here.
    const int i = ListIndex::Clamp(BossIndex(), bosses.size(), "RunGameModel boss");
    return i < 0 ? nullptr : &bosses[static_cast<std::size_t>(i)];
}

float RunGameModel::BossReward() const {
    const RunBossData* boss = Boss();
    return boss ? boss->RewardCoin : 0.0f;
}

float RunGameModel::TargetLV() const {
    const RunBossData* boss = Boss();
    return boss ? boss->TargetSize : 0.0f;
}
