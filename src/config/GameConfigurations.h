#pragma once
#include "config/AttributeTypeData.h"
#include "config/DayTaskData.h"
#include "config/DungeonData.h"
#include "config/EffectInfo.h"
#include "config/EquipItemData.h"
#include "config/EquipValueData.h"
#include "config/ItemData.h"
#include "config/ItemValueData.h"
#include "config/LevelData.h"
#include "config/MapData.h"
#include "config/RunBossData.h"
#include "config/RunMapData.h"
#include "config/SkinData.h"
#include "config/TaskData.h"
#include "config/TaskTypeData.h"
#include "config/WingData.h"

#include <vector>

// Every design table of the game, decoded once at start-up and never changed afterwards. Tables
// indexed by level (ItemValueData, EquipValueData, MapData, RunMapData) are read by row position;
// the others are searched by key, first match wins.
struct GameConfigurations {
    std::vector<AttributeTypeData> m_AttributeTypeData;
    std::vector<DayTaskData> m_DayTaskData;
    std::vector<DungeonData> m_DungeonData;
    std::vector<EffectInfo> m_EffectInfo;
    std::vector<EquipItemData> m_EquipItemData;
    std::vector<EquipValueData> m_EquipValueData;
    std::vector<ItemData> m_ItemData;
    std::vector<ItemValueData> m_ItemValueData;
    std::vector<LevelData> m_LevelData;
    std::vector<MapData> m_MapData;
    std::vector<RunBossData> m_RunBossData;
    std::vector<RunMapData> m_RunMapData;
    std::vector<SkinData> m_SkinData;
    std::vector<TaskData> m_TaskData;
    std::vector<TaskTypeData> m_TaskTypeData;
    std::vector<WingData> m_WingData;

    bool operator==(const GameConfigurations&) const = default;
};
