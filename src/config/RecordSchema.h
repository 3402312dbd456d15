/*
 * Describes the record types as data, so that generic code can walk tables and columns without
 * naming a field. RecordSchema<R> pairs each column name with a pointer to the member that holds
 * the cell, and kTables does the same for the row vectors of GameConfigurations. A caller can go
 * through ForEachTable, take Record from the table it is handed and pass that type to
 * ForEachColumn; the rows are then data.*table.rows and a cell is row.*column.member. The lists
 * are compile-time constants and hold no rows. Position in a tuple matters: inserting or moving an
 * entry renumbers those after it.
 */
#pragma once
// The column list of every record: names and order as in the design tables, which is also the order
// of the field numbers (column i is field i + 1). The import and the binary form both walk it.
// Internal to the config layer.
#include "config/GameConfigurations.h"

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// One column of record R whose cell has type M. Each column type is distinct, so a visitor can
// choose by Member, for instance with if constexpr, how to treat a cell. Across the schemas below
// it meets int, float, bool, std::string, AttributeType, CurrencyType, EquipGradeType, and vectors
// of int, float and AttributeType.
template <class R, class M>
struct Column {
    using Record = R;
    using Member = M;
    // A view does not own its text, so the name must outlive the schema; the string literals used
    // below do.
    std::string_view name;
    // Used as record.*member. M has to match the field's declared type, so changing a field's type
    // in its record stops the build until its column here is changed too.
    M R::*member;
};

// The general template has no definition, so asking for the columns of a type without a
// specialization below fails to compile instead of giving an empty list.
template <class R>
struct RecordSchema;

// Ties a record type to its rows. Each entry of kTables has its own Table type, and Record is what
// leads a visitor from there to the matching RecordSchema.
template <class R>
struct Table {
    using Record = R;
    // data.*rows is the vector itself, not a copy: the same entry serves to fill the rows of a
    // mutable GameConfigurations and to read those of a const one.
    std::vector<R> GameConfigurations::*rows;
};

// The column "tip" is spelled in lower case, unlike its neighbours, and the name has to stay as it
// is in the design table.
template <>
struct RecordSchema<AttributeTypeData> {
    // Gives the table's name to code that knows only the record type; the Table entry itself
    // carries no name.
    static constexpr std::string_view kTable = "AttributeTypeData";
    // A tuple and not an array, because columns with different member types are different types.
    // By the numbering rule, "Type" at index 4 is field 5.
    static constexpr auto kColumns = std::make_tuple(
        Column<AttributeTypeData, int>{"ID", &AttributeTypeData::ID},
        Column<AttributeTypeData, std::string>{"Name", &AttributeTypeData::Name},
        Column<AttributeTypeData, std::string>{"tip", &AttributeTypeData::tip},
        Column<AttributeTypeData, std::string>{"Info", &AttributeTypeData::Info},
        Column<AttributeTypeData, AttributeType>{"Type", &AttributeTypeData::Type},
        Column<AttributeTypeData, bool>{"IsScale", &AttributeTypeData::IsScale});
};

// RewardType is a CurrencyType here but a plain int in TaskData, so the two tables need different
// cell handling under the same column name. RewardNum and CustomValue are text in both.
template <>
struct RecordSchema<DayTaskData> {
    static constexpr std::string_view kTable = "DayTaskData";
    static constexpr auto kColumns = std::make_tuple(
        Column<DayTaskData, int>{"Id", &DayTaskData::Id},
        Column<DayTaskData, bool>{"IsSpecial", &DayTaskData::IsSpecial},
        Column<DayTaskData, std::string>{"Info", &DayTaskData::Info},
        Column<DayTaskData, int>{"TaskType", &DayTaskData::TaskType},
        Column<DayTaskData, int>{"TargetValue", &DayTaskData::TargetValue},
        Column<DayTaskData, std::string>{"CustomValue", &DayTaskData::CustomValue},
        Column<DayTaskData, CurrencyType>{"RewardType", &DayTaskData::RewardType},
        Column<DayTaskData, std::string>{"RewardNum", &DayTaskData::RewardNum});
};

// Apart from the two text columns all cells are int; FreeUseNum and ADUseNum are indexes 3 and 4,
// so fields 4 and 5.
template <>
struct RecordSchema<DungeonData> {
    static constexpr std::string_view kTable = "DungeonData";
    static constexpr auto kColumns = std::make_tuple(
        Column<DungeonData, int>{"ID", &DungeonData::ID},
        Column<DungeonData, std::string>{"Name", &DungeonData::Name},
        Column<DungeonData, std::string>{"Info", &DungeonData::Info},
        Column<DungeonData, int>{"FreeUseNum", &DungeonData::FreeUseNum},
        Column<DungeonData, int>{"ADUseNum", &DungeonData::ADUseNum});
};

// Value and Value2 are two separate float columns, not one list cell, so each has a field number
// of its own: 3 and 4.
template <>
struct RecordSchema<EffectInfo> {
    static constexpr std::string_view kTable = "EffectInfo";
    static constexpr auto kColumns = std::make_tuple(
        Column<EffectInfo, int>{"ID", &EffectInfo::ID},
        Column<EffectInfo, std::string>{"Info", &EffectInfo::Info},
        Column<EffectInfo, float>{"Value", &EffectInfo::Value},
        Column<EffectInfo, float>{"Value2", &EffectInfo::Value2});
};

// EffectLv and EffectID are list cells, each one column and one field however many numbers it
// holds. The schema treats them independently and does not compare their lengths.
template <>
struct RecordSchema<EquipItemData> {
    static constexpr std::string_view kTable = "EquipItemData";
    static constexpr auto kColumns = std::make_tuple(
        Column<EquipItemData, int>{"ID", &EquipItemData::ID},
        Column<EquipItemData, int>{"AttributeID", &EquipItemData::AttributeID},
        Column<EquipItemData, std::string>{"Name", &EquipItemData::Name},
        Column<EquipItemData, std::string>{"IconName", &EquipItemData::IconName},
        Column<EquipItemData, int>{"Rank", &EquipItemData::Rank},
        Column<EquipItemData, std::vector<int>>{"EffectLv", &EquipItemData::EffectLv},
        Column<EquipItemData, std::vector<int>>{"EffectID", &EquipItemData::EffectID});
};

// Has no id or level column, so a row is known only by its position in the table. Each of the
// twelve items takes three columns in the order Value, Card, Consume. The item at place k, counted
// from 0, starts at index 3k: 302 is place 7, so its columns are 21 to 23 and its fields 22 to 24.
template <>
struct RecordSchema<EquipValueData> {
    static constexpr std::string_view kTable = "EquipValueData";
    static constexpr auto kColumns = std::make_tuple(
        Column<EquipValueData, float>{"Value_101", &EquipValueData::Value_101},
        Column<EquipValueData, int>{"Card_101", &EquipValueData::Card_101},
        Column<EquipValueData, float>{"Consume_101", &EquipValueData::Consume_101},
        Column<EquipValueData, float>{"Value_102", &EquipValueData::Value_102},
        Column<EquipValueData, int>{"Card_102", &EquipValueData::Card_102},
        Column<EquipValueData, float>{"Consume_102", &EquipValueData::Consume_102},
        Column<EquipValueData, float>{"Value_103", &EquipValueData::Value_103},
        Column<EquipValueData, int>{"Card_103", &EquipValueData::Card_103},
        Column<EquipValueData, float>{"Consume_103", &EquipValueData::Consume_103},
        Column<EquipValueData, float>{"Value_201", &EquipValueData::Value_201},
        Column<EquipValueData, int>{"Card_201", &EquipValueData::Card_201},
        Column<EquipValueData, float>{"Consume_201", &EquipValueData::Consume_201},
        Column<EquipValueData, float>{"Value_202", &EquipValueData::Value_202},
        Column<EquipValueData, int>{"Card_202", &EquipValueData::Card_202},
        Column<EquipValueData, float>{"Consume_202", &EquipValueData::Consume_202},
        Column<EquipValueData, float>{"Value_203", &EquipValueData::Value_203},
        Column<EquipValueData, int>{"Card_203", &EquipValueData::Card_203},
        Column<EquipValueData, float>{"Consume_203", &EquipValueData::Consume_203},
        Column<EquipValueData, float>{"Value_301", &EquipValueData::Value_301},
        Column<EquipValueData, int>{"Card_301", &EquipValueData::Card_301},
        Column<EquipValueData, float>{"Consume_301", &EquipValueData::Consume_301},
        Column<EquipValueData, float>{"Value_302", &EquipValueData::Value_302},
        Column<EquipValueData, int>{"Card_302", &EquipValueData::Card_302},
        Column<EquipValueData, float>{"Consume_302", &EquipValueData::Consume_302},
        Column<EquipValueData, float>{"Value_303", &EquipValueData::Value_303},
        Column<EquipValueData, int>{"Card_303", &EquipValueData::Card_303},
        Column<EquipValueData, float>{"Consume_303", &EquipValueData::Consume_303},
        Column<EquipValueData, float>{"Value_401", &EquipValueData::Value_401},
        Column<EquipValueData, int>{"Card_401", &EquipValueData::Card_401},
        Column<EquipValueData, float>{"Consume_401", &EquipValueData::Consume_401},
        Column<EquipValueData, float>{"Value_402", &EquipValueData::Value_402},
        Column<EquipValueData, int>{"Card_402", &EquipValueData::Card_402},
        Column<EquipValueData, float>{"Consume_402", &EquipValueData::Consume_402},
        Column<EquipValueData, float>{"Value_403", &EquipValueData::Value_403},
        Column<EquipValueData, int>{"Card_403", &EquipValueData::Card_403},
        Column<EquipValueData, float>{"Consume_403", &EquipValueData::Consume_403});
};

// MaxLv is the one list column: all the ranks' caps share field 5, so adding a rank changes the
// cell and not the schema.
template <>
struct RecordSchema<ItemData> {
    static constexpr std::string_view kTable = "ItemData";
    static constexpr auto kColumns = std::make_tuple(
        Column<ItemData, int>{"ID", &ItemData::ID},
        Column<ItemData, std::string>{"Name", &ItemData::Name},
        Column<ItemData, std::string>{"Info", &ItemData::Info},
        Column<ItemData, int>{"CanADUP", &ItemData::CanADUP},
        Column<ItemData, std::vector<int>>{"MaxLv", &ItemData::MaxLv});
};

// After LV each item takes two columns, Value then Consume, in the order of
// ItemValueData::kItemIds. The item at place k starts at index 1 + 2k: 202 is place 4, so its
// columns are 9 and 10 and its fields 10 and 11.
template <>
struct RecordSchema<ItemValueData> {
    static constexpr std::string_view kTable = "ItemValueData";
    static constexpr auto kColumns = std::make_tuple(
        Column<ItemValueData, int>{"LV", &ItemValueData::LV},
        Column<ItemValueData, float>{"Value_101", &ItemValueData::Value_101},
        Column<ItemValueData, float>{"Consume_101", &ItemValueData::Consume_101},
        Column<ItemValueData, float>{"Value_102", &ItemValueData::Value_102},
        Column<ItemValueData, float>{"Consume_102", &ItemValueData::Consume_102},
        Column<ItemValueData, float>{"Value_103", &ItemValueData::Value_103},
        Column<ItemValueData, float>{"Consume_103", &ItemValueData::Consume_103},
        Column<ItemValueData, float>{"Value_201", &ItemValueData::Value_201},
        Column<ItemValueData, float>{"Consume_201", &ItemValueData::Consume_201},
        Column<ItemValueData, float>{"Value_202", &ItemValueData::Value_202},
        Column<ItemValueData, float>{"Consume_202", &ItemValueData::Consume_202},
        Column<ItemValueData, float>{"Value_203", &ItemValueData::Value_203},
        Column<ItemValueData, float>{"Consume_203", &ItemValueData::Consume_203});
};

// The three level caps are separate int columns at indexes 5 to 7, one for each main-mode item, so
// a further item would need a column of its own, best added at the end to keep the other field
// numbers.
template <>
struct RecordSchema<LevelData> {
    static constexpr std::string_view kTable = "LevelData";
    static constexpr auto kColumns = std::make_tuple(
        Column<LevelData, int>{"ID", &LevelData::ID},
        Column<LevelData, std::string>{"Name", &LevelData::Name},
        Column<LevelData, int>{"MapID", &LevelData::MapID},
        Column<LevelData, float>{"TargetSize", &LevelData::TargetSize},
        Column<LevelData, float>{"RewardCoin", &LevelData::RewardCoin},
        Column<LevelData, int>{"MaxLV1", &LevelData::MaxLV1},
        Column<LevelData, int>{"MaxLV2", &LevelData::MaxLV2},
        Column<LevelData, int>{"MaxLV3", &LevelData::MaxLV3});
};

// Lv comes first, then three columns for the tutorial, then three for each map in the order Scale,
// Exp, UnitExp. Map m starts at index 4 + 3m: map 2 has columns 10 to 12, which are fields 11 to
// 13. A set for a further map goes after UnitExp_4 and also needs a case in MapData::ForMap.
template <>
struct RecordSchema<MapData> {
    static constexpr std::string_view kTable = "MapData";
    static constexpr auto kColumns = std::make_tuple(
        Column<MapData, int>{"Lv", &MapData::Lv},
        Column<MapData, float>{"Scale_Tutorial", &MapData::Scale_Tutorial},
        Column<MapData, int>{"Exp_Tutorial", &MapData::Exp_Tutorial},
        Column<MapData, int>{"UnitExp_Tutorial", &MapData::UnitExp_Tutorial},
        Column<MapData, float>{"Scale_0", &MapData::Scale_0},
        Column<MapData, int>{"Exp_0", &MapData::Exp_0},
        Column<MapData, int>{"UnitExp_0", &MapData::UnitExp_0},
        Column<MapData, float>{"Scale_1", &MapData::Scale_1},
        Column<MapData, int>{"Exp_1", &MapData::Exp_1},
        Column<MapData, int>{"UnitExp_1", &MapData::UnitExp_1},
        Column<MapData, float>{"Scale_2", &MapData::Scale_2},
        Column<MapData, int>{"Exp_2", &MapData::Exp_2},
        Column<MapData, int>{"UnitExp_2", &MapData::UnitExp_2},
        Column<MapData, float>{"Scale_3", &MapData::Scale_3},
        Column<MapData, int>{"Exp_3", &MapData::Exp_3},
        Column<MapData, int>{"UnitExp_3", &MapData::UnitExp_3},
        Column<MapData, float>{"Scale_4", &MapData::Scale_4},
        Column<MapData, int>{"Exp_4", &MapData::Exp_4},
        Column<MapData, int>{"UnitExp_4", &MapData::UnitExp_4});
};

// TargetSize and RewardCoin are floats as in LevelData, but at indexes 2 and 3 instead of 3 and 4,
// so field numbers cannot be carried over between the two tables.
template <>
struct RecordSchema<RunBossData> {
    static constexpr std::string_view kTable = "RunBossData";
    static constexpr auto kColumns = std::make_tuple(
        Column<RunBossData, int>{"ID", &RunBossData::ID},
        Column<RunBossData, std::string>{"Name", &RunBossData::Name},
        Column<RunBossData, float>{"TargetSize", &RunBossData::TargetSize},
        Column<RunBossData, float>{"RewardCoin", &RunBossData::RewardCoin});
};

// Holds a single curve set, so the columns have no map suffix, unlike those of MapData.
template <>
struct RecordSchema<RunMapData> {
    static constexpr std::string_view kTable = "RunMapData";
    static constexpr auto kColumns = std::make_tuple(
        Column<RunMapData, int>{"Lv", &RunMapData::Lv},
        Column<RunMapData, float>{"Scale", &RunMapData::Scale},
        Column<RunMapData, int>{"Exp", &RunMapData::Exp},
        Column<RunMapData, int>{"UnitExp", &RunMapData::UnitExp});
};

// AttributeTypeList and AttributeValueList are two list cells with different element types, at
// indexes 4 and 5. Nothing in the schema links an entry of one to an entry of the other.
template <>
struct RecordSchema<SkinData> {
    static constexpr std::string_view kTable = "SkinData";
    static constexpr auto kColumns = std::make_tuple(
        Column<SkinData, int>{"ID", &SkinData::ID},
        Column<SkinData, std::string>{"Name", &SkinData::Name},
        Column<SkinData, std::string>{"ImageName", &SkinData::ImageName},
        Column<SkinData, EquipGradeType>{"Grade", &SkinData::Grade},
        Column<SkinData, std::vector<AttributeType>>{"AttributeTypeList", &SkinData::AttributeTypeList},
        Column<SkinData, std::vector<float>>{"AttributeValueList", &SkinData::AttributeValueList},
        Column<SkinData, int>{"UnlockTime", &SkinData::UnlockTime},
        Column<SkinData, int>{"ADTime", &SkinData::ADTime});
};

// The key column is "Id", as in DayTaskData and TaskTypeData, where the other tables with such a
// column write "ID".
template <>
struct RecordSchema<TaskData> {
    static constexpr std::string_view kTable = "TaskData";
    static constexpr auto kColumns = std::make_tuple(
        Column<TaskData, int>{"Id", &TaskData::Id},
        Column<TaskData, int>{"TaskType", &TaskData::TaskType},
        Column<TaskData, int>{"TargetValue", &TaskData::TargetValue},
        Column<TaskData, std::string>{"CustomValue", &TaskData::CustomValue},
        Column<TaskData, int>{"RewardType", &TaskData::RewardType},
        Column<TaskData, std::string>{"RewardNum", &TaskData::RewardNum});
};

// The text columns Notes and Info stand on either side of ImageIndex, so Info is field 4 and not
// field 3.
template <>
struct RecordSchema<TaskTypeData> {
    static constexpr std::string_view kTable = "TaskTypeData";
    static constexpr auto kColumns = std::make_tuple(
        Column<TaskTypeData, int>{"Id", &TaskTypeData::Id},
        Column<TaskTypeData, std::string>{"Notes", &TaskTypeData::Notes},
        Column<TaskTypeData, int>{"ImageIndex", &TaskTypeData::ImageIndex},
        Column<TaskTypeData, std::string>{"Info", &TaskTypeData::Info});
};

// Has the same two attribute lists as SkinData but no Grade column before them, so they are fields
// 4 and 5 here and fields 5 and 6 there.
template <>
struct RecordSchema<WingData> {
    static constexpr std::string_view kTable = "WingData";
    static constexpr auto kColumns = std::make_tuple(
        Column<WingData, int>{"ID", &WingData::ID},
        Column<WingData, std::string>{"Name", &WingData::Name},
        Column<WingData, std::string>{"ImageName", &WingData::ImageName},
        Column<WingData, std::vector<AttributeType>>{"AttributeTypeList", &WingData::AttributeTypeList},
        Column<WingData, std::vector<float>>{"AttributeValueList", &WingData::AttributeValueList});
};

// The sixteen tables in the field order of GameConfigurations.
inline constexpr auto kTables = std::make_tuple(
    Table<AttributeTypeData>{&GameConfigurations::m_AttributeTypeData},
    Table<DayTaskData>{&GameConfigurations::m_DayTaskData},
    Table<DungeonData>{&GameConfigurations::m_DungeonData},
    Table<EffectInfo>{&GameConfigurations::m_EffectInfo},
    Table<EquipItemData>{&GameConfigurations::m_EquipItemData},
    Table<EquipValueData>{&GameConfigurations::m_EquipValueData},
    Table<ItemData>{&GameConfigurations::m_ItemData},
    Table<ItemValueData>{&GameConfigurations::m_ItemValueData},
    Table<LevelData>{&GameConfigurations::m_LevelData},
    Table<MapData>{&GameConfigurations::m_MapData},
    Table<RunBossData>{&GameConfigurations::m_RunBossData},
    Table<RunMapData>{&GameConfigurations::m_RunMapData},
    Table<SkinData>{&GameConfigurations::m_SkinData},
    Table<TaskData>{&GameConfigurations::m_TaskData},
    Table<TaskTypeData>{&GameConfigurations::m_TaskTypeData},
    Table<WingData>{&GameConfigurations::m_WingData});

// Taken from the tuple, so it follows when a table is added; at present it is 16.
inline constexpr std::size_t kTableCount = std::tuple_size_v<decltype(kTables)>;

// Calls f(index, column) for every column of R in order.
template <class R, class F>
void ForEachColumn(F&& f) {
    // The lambda is generic because each column can have another type. The fold over the comma
    // operator calls f strictly from left to right, which keeps i in step with the column: for
    // LevelData, f gets 0 with "ID" and 7 with "MaxLV3". Results of f are dropped, so it cannot
    // stop the walk early and has to keep any error in its own state.
    std::apply([&](const auto&... c) {
        int i = 0;
        (f(i++, c), ...);
    }, RecordSchema<R>::kColumns);
}

// Calls f(index, table) for the sixteen tables in order.
template <class F>
void ForEachTable(F&& f) {
    // Works as in ForEachColumn, with i counted from 0: MapData comes as index 9. The index is a
    // run-time int, so f has to pick the schema through the Record type of the table, not through
    // the index.
    std::apply([&](const auto&... t) {
        int i = 0;
        (f(i++, t), ...);
    }, kTables);
}
