/*
 * Picks the LevelData row of a level and collects the experience and size curves of the map it
 * names. Init chooses the row, InitData fills the three lists from MapData, and the getters read
 * them through ListIndex.
 */
#include "model/LevelModel.h"

#include "engine/Log.h"
#include "model/DataContral.h"
#include "model/ListIndex.h"

#include <algorithm>

void LevelModel::Init(LevelInfo& info, int value) {
    Info = &info;
    const auto& rows = DataContral::ExcleData().m_LevelData;
    if (rows.empty()) {
        eng::Log::Error("LevelModel: LevelData is empty; level {} has no row", value);
        Index = 0;
        Data = LevelData{};
    } else {
        // Levels past the table reuse its last row: with 40 rows, value 45 gives Index 39.
        Index = std::clamp(value, 0, static_cast<int>(rows.size()) - 1);
        Data = rows[static_cast<std::size_t>(Index)];
    }
    InitData();
}

void LevelModel::ClearCurves() {
    UnitEXPList.clear();
    PlayerEXPList.clear();
    PlayerSizeList.clear();
}

void LevelModel::AppendCurves(const MapData::Curves& c) {
    UnitEXPList.push_back(c.UnitExp);
    PlayerEXPList.push_back(c.Exp);
    PlayerSizeList.push_back(c.Scale);
}

void LevelModel::InitData() {
    // Cleared before the map check, so a bad map leaves empty lists, not the previous level's
    // curves.
    ClearCurves();
    if (MapIndex() < 0 || MapIndex() >= MapData::kMapCount) {
        eng::Log::Error("LevelModel: level {} names map {}, which has no curves", ID(), MapIndex());
        return;
    }
    for (const MapData& row : DataContral::ExcleData().m_MapData) AppendCurves(*row.ForMap(MapIndex()));
}

std::string LevelModel::BossIcon() const { return "Icon/Boss/Boss_Icon_0" + std::to_string(MapIndex() + 1); }

float LevelModel::GetSize(int index) const { return ListIndex::At(PlayerSizeList, index, "LevelModel.GetSize"); }

int LevelModel::GetPlayerExp(int index) const { return ListIndex::At(PlayerEXPList, index, "LevelModel.GetPlayerExp"); }

// sizeLV counts from 1, so size level 1 reads entry 0; GetSize and GetPlayerExp take the 0-based
// index directly.
int LevelModel::GetUnitEXP(int sizeLV) const { return ListIndex::At(UnitEXPList, sizeLV - 1, "LevelModel.GetUnitEXP"); }
