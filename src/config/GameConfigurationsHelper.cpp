/*
 * Fills a record from a row by walking the record's column list, where each column gives the
 * member to fill and the name used in messages. The template body is kept out of the header, so
 * the instantiations at the end are what other source files link against.
 */
#include "config/GameConfigurationsHelper.h"

#include "config/RecordSchema.h"

template <class R>
R GameConfigurationsHelper::Get(DataRow& row) {
    R record;
    // The member's type picks the Pull overload, and each call moves the row on by one cell, so
    // the row must not have been pulled from before. Cells left over go unnoticed here; the
    // importer compares the counts.
    ForEachColumn<R>([&](int, const auto& column) { row.Pull(record.*column.member, column.name); });
    return record;
}

// A record type added to the tables needs its own line here, or calls of Get for it from other
// source files do not link.
template AttributeTypeData GameConfigurationsHelper::Get<AttributeTypeData>(DataRow&);
template DayTaskData GameConfigurationsHelper::Get<DayTaskData>(DataRow&);
template DungeonData GameConfigurationsHelper::Get<DungeonData>(DataRow&);
template EffectInfo GameConfigurationsHelper::Get<EffectInfo>(DataRow&);
template EquipItemData GameConfigurationsHelper::Get<EquipItemData>(DataRow&);
template EquipValueData GameConfigurationsHelper::Get<EquipValueData>(DataRow&);
template ItemData GameConfigurationsHelper::Get<ItemData>(DataRow&);
template ItemValueData GameConfigurationsHelper::Get<ItemValueData>(DataRow&);
template LevelData GameConfigurationsHelper::Get<LevelData>(DataRow&);
template MapData GameConfigurationsHelper::Get<MapData>(DataRow&);
template RunBossData GameConfigurationsHelper::Get<RunBossData>(DataRow&);
template RunMapData GameConfigurationsHelper::Get<RunMapData>(DataRow&);
template SkinData GameConfigurationsHelper::Get<SkinData>(DataRow&);
template TaskData GameConfigurationsHelper::Get<TaskData>(DataRow&);
template TaskTypeData GameConfigurationsHelper::Get<TaskTypeData>(DataRow&);
template WingData GameConfigurationsHelper::Get<WingData>(DataRow&);
