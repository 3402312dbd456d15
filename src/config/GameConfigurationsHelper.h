#pragma once
#include "config/DataRow.h"
#include "config/GameConfigurations.h"

// Builds one record from a table row by pulling its columns in field order, one cell per field.
// Each throws ConfigError naming the column when a cell is missing or does not convert.
class GameConfigurationsHelper {
public:
    static AttributeTypeData GetAttributeTypeData(DataRow& row) { return Get<AttributeTypeData>(row); }
    static DayTaskData GetDayTaskData(DataRow& row) { return Get<DayTaskData>(row); }
    static DungeonData GetDungeonData(DataRow& row) { return Get<DungeonData>(row); }
    static EffectInfo GetEffectInfo(DataRow& row) { return Get<EffectInfo>(row); }
    static EquipItemData GetEquipItemData(DataRow& row) { return Get<EquipItemData>(row); }
    static EquipValueData GetEquipValueData(DataRow& row) { return Get<EquipValueData>(row); }
    static ItemData GetItemData(DataRow& row) { return Get<ItemData>(row); }
    static ItemValueData GetItemValueData(DataRow& row) { return Get<ItemValueData>(row); }
    static LevelData GetLevelData(DataRow& row) { return Get<LevelData>(row); }
    static MapData GetMapData(DataRow& row) { return Get<MapData>(row); }
    static RunBossData GetRunBossData(DataRow& row) { return Get<RunBossData>(row); }
    static RunMapData GetRunMapData(DataRow& row) { return Get<RunMapData>(row); }
    static SkinData GetSkinData(DataRow& row) { return Get<SkinData>(row); }
    static TaskData GetTaskData(DataRow& row) { return Get<TaskData>(row); }
    static TaskTypeData GetTaskTypeData(DataRow& row) { return Get<TaskTypeData>(row); }
    static WingData GetWingData(DataRow& row) { return Get<WingData>(row); }

    // The same for any of the sixteen record types.
    template <class R>
    static R Get(DataRow& row);
};
