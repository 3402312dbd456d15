/*
 * Starts from the shipped tables, breaks them in one way at a time and checks which problem the
 * validator reports. The fixture loads the tables before each test; a case edits its own copy,
 * runs the validator and searches the joined messages for the expected piece. A separate test
 * shows that the unbroken tables give no message, so a message elsewhere can be put down to the
 * break. The final test moves the limit that the number of MapData rows sets.
 */
#include "ShippedTables.h"

#include "config/GameConfigurationsValidator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using testing::HasSubstr;

// Puts each problem on its own line, so one substring search covers the list whatever its length
// or order. An empty list gives an empty string, which the passing checks compare with.
std::string Joined(const std::vector<std::string>& problems) {
    std::string all;
    for (const auto& p : problems) all += p + "\n";
    return all;
}

// Each case breaks the shipped tables in one way and names the message it expects.
class GameConfigurationsValidatorTest : public testing::Test {
public:
    void SetUp() override { shipped = ShippedTables(); }

    struct Case {
        const char* name;
        std::function<void(GameConfigurations&)> breakIt;
        std::string expected;
    };

    // Works on a copy, so a break cannot leak into the next case. Further messages caused by the
    // same break do not fail it, because a substring match is enough.
    void Check(const Case& c) {
        GameConfigurations data = shipped;
        c.breakIt(data);
        const std::string problems = Joined(GameConfigurationsValidator::Validate(data));
        EXPECT_THAT(problems, HasSubstr(c.expected)) << c.name;
    }

    GameConfigurations shipped;
};

TEST_F(GameConfigurationsValidatorTest, TheShippedTablesPass) {
    // Comparing text rather than a count makes a failure print the problems themselves.
    EXPECT_EQ(Joined(GameConfigurationsValidator::Validate(shipped)), "");
}

TEST_F(GameConfigurationsValidatorTest, LevelsThatTheModelsCannotUse) {
    // Rows in messages count from 1, so m_LevelData[2] is row 3. MaxLV2 is one above the cap it
    // stands for: 31 is reported as cap 30, which must lie below item 102's last MaxLv of 30. With
    // 20 MapData rows the top size level is 19, so a target of 20 is refused. The start level case
    // edits SkinData but expects the message at LevelData row 9, where the bonuses add up to level
    // 20.
    const Case cases[] = {
        {"ten levels",
         [](auto& d) {
             d.m_LevelData.push_back(d.m_LevelData.back());
             // The copied row brought its ID along; a new one leaves the row count as the thing
             // that is wrong.
             d.m_LevelData.back().ID = 10;
         },
         "LevelData: 10 rows, the game has exactly 9 level slots"},
        {"eight levels", [](auto& d) { d.m_LevelData.pop_back(); }, "LevelData: 8 rows"},
        {"map 5", [](auto& d) { d.m_LevelData[2].MapID = 5; },
         "LevelData row 3, column MapID: 5 is not a map (0 to 4)"},
        {"map -1", [](auto& d) { d.m_LevelData[0].MapID = -1; }, "LevelData row 1, column MapID: -1"},
        {"target below 2", [](auto& d) { d.m_LevelData[0].TargetSize = 1.5f; },
         "LevelData row 1, column TargetSize: 1.5 is below 2"},
        {"target above the top size level", [](auto& d) { d.m_LevelData[8].TargetSize = 20; },
         "LevelData row 9, column TargetSize: 20 lies above the top size level 19 (MapData has 20 rows)"},
        {"a cap not below the item's last MaxLv", [](auto& d) { d.m_LevelData[4].MaxLV2 = 31; },
         "LevelData row 5, column MaxLV2: the cap 30 of item 102 is not below its last MaxLv 30"},
        {"a cap of 0", [](auto& d) { d.m_LevelData[1].MaxLV3 = 0; },
         "LevelData row 2, column MaxLV3: 0 leaves item 103 no level"},
        {"a start level past the top", [](auto& d) { d.m_SkinData[7].AttributeValueList[0] = 8; },
         "LevelData row 9, column MaxLV1: the size item and the largest skin and wing bonus start the slime "
         "at level 20"},
        {"duplicate level ids", [](auto& d) { d.m_LevelData[3].ID = 3; },
         "LevelData row 4, column ID: 3 is used again (first in row 3)"},
    };
    for (const auto& c : cases) Check(c);
}

TEST_F(GameConfigurationsValidatorTest, ItemsThatTheModelsCannotUse) {
    // Item rows are checked from both sides: a needed item must be present, and an ID such as 104
    // that is no upgrade item must not be. Item 101 uses 30 levels, so 29 rows of ItemValueData
    // are one too few.
    const Case cases[] = {
        {"no item 103",
         [](auto& d) { std::erase_if(d.m_ItemData, [](const ItemData& i) { return i.ID == 103; }); },
         "ItemData: no row for item 103"},
        {"no item 202",
         [](auto& d) { std::erase_if(d.m_ItemData, [](const ItemData& i) { return i.ID == 202; }); },
         "ItemData: no row for item 202"},
        {"ItemValueData shorter than MaxLv", [](auto& d) { d.m_ItemValueData.resize(29); },
         "ItemData row 1, column MaxLv: item 101 uses 30 levels, ItemValueData has 29 rows"},
        {"caps that fall",
         [](auto& d) {
             // Each cap is at least 1, so the step down from 10 to 5 is what breaks the rule.
             d.m_ItemData[3].MaxLv = {10, 5, 30};
         },
         "ItemData row 4, column MaxLv: the caps must be at least 1 and rise"},
        {"an item without columns", [](auto& d) { d.m_ItemData[0].ID = 104; },
         "ItemData row 1, column ID: 104 is not an upgrade item"},
        {"a starting level of 0", [](auto& d) { d.m_ItemValueData[0].Value_101 = 0; },
         "ItemValueData row 1, column Value_101: the starting size level 0 is below 1"},
        {"a negative price", [](auto& d) { d.m_ItemValueData[2].Consume_102 = -5; },
         "ItemValueData row 3, column Consume_102"},
        {"duplicate attribute ids",
         [](auto& d) {
             // Row 2 also loses its own attribute by this. The substring match leaves room for a
             // message about that.
             d.m_AttributeTypeData[1].ID = 101;
             d.m_AttributeTypeData[1].Type = AttributeType::InitLevel;
         },
         "AttributeTypeData row 2, column ID: 101 is used again (first in row 1)"},
        {"a missing attribute", [](auto& d) { d.m_AttributeTypeData.pop_back(); },
         "AttributeTypeData: no row for AddCollectScale (204)"},
    };
    for (const auto& c : cases) Check(c);
}

TEST_F(GameConfigurationsValidatorTest, SkinsWingsAndEquipmentThatTheModelsCannotUse) {
    // Paired lists belong together entry by entry, so shortening or lengthening one of them is a
    // fault in itself: row 4 of SkinData drops to 1 value for 2 attribute types. Swapping two skin
    // IDs leaves 3 in row 2, where the numbering wants 2.
    const Case cases[] = {
        {"attribute lists of different lengths",
         [](auto& d) { d.m_SkinData[3].AttributeValueList.pop_back(); },
         "SkinData row 4, column AttributeValueList: 1 values for 2 attribute types"},
        {"wing lists of different lengths", [](auto& d) { d.m_WingData[0].AttributeValueList.push_back(1); },
         "WingData row 1, column AttributeValueList: 3 values for 2 attribute types"},
        {"skins out of order", [](auto& d) { std::swap(d.m_SkinData[1].ID, d.m_SkinData[2].ID); },
         "SkinData row 2, column ID: skins are numbered 1, 2, 3 ... in row order: 3 here"},
        {"a default skin behind a video", [](auto& d) { d.m_SkinData[0].ADTime = 1; },
         "SkinData row 1, column ADTime: skin 1 is the default skin"},
        {"a wing whose bonuses the wing screen misreads",
         [](auto& d) {
             // The swap keeps the entries and their number, so the order alone is wrong.
             std::swap(d.m_WingData[2].AttributeTypeList[0], d.m_WingData[2].AttributeTypeList[1]);
         },
         "WingData row 3, column AttributeTypeList: must start with GameTime,AddEXPScale"},
        {"no wings", [](auto& d) { d.m_WingData.clear(); }, "WingData: the table is missing or empty"},
        {"effect lists of different lengths", [](auto& d) { d.m_EquipItemData[5].EffectLv.pop_back(); },
         "EquipItemData row 6, column EffectID: 4 effect ids for 3 entries of EffectLv"},
        {"three effects",
         [](auto& d) {
             // Both lists lose an entry so that their lengths still agree and the complaint is
             // about 3 effects where 4 are needed. Shortening one list gets the length message of
             // the case before.
             d.m_EquipItemData[0].EffectLv.pop_back();
             d.m_EquipItemData[0].EffectID.pop_back();
         },
         "EquipItemData row 1, column EffectID: a piece needs at least 4 effects, not 3"},
        {"a piece without columns", [](auto& d) { d.m_EquipItemData[11].ID = 404; },
         "EquipItemData row 12, column ID: piece 404 has no Value_/Card_/Consume_ columns in EquipValueData"},
        {"a missing piece", [](auto& d) { d.m_EquipItemData.pop_back(); },
         "EquipItemData: no row for piece 403"},
        {"an unknown effect", [](auto& d) { d.m_EquipItemData[2].EffectID[1] = 77; },
         "EquipItemData row 3, column EffectID: there is no EffectInfo 77"},
        {"an effect no rank reaches", [](auto& d) { d.m_EquipItemData[2].EffectLv[3] = 9; },
         "EquipItemData row 3, column EffectLv: 9 is not a rank the piece reaches (1 to 8)"},
        {"a step without cards", [](auto& d) { d.m_EquipValueData[4].Card_302 = 0; },
         "EquipValueData row 5, column Card_302"},
        {"duplicate effect ids", [](auto& d) { d.m_EffectInfo[1].ID = 1; },
         "EffectInfo row 2, column ID: 1 is used again"},
    };
    for (const auto& c : cases) Check(c);
}

TEST_F(GameConfigurationsValidatorTest, TasksCurvesAndTheRunnerThatTheModelsCannotUse) {
    // Keeps the first tasks of each kind up to the given numbers, in table order. The counts in
    // the expected messages hold if the shipped table has at least that many: (1, 3) leaves one
    // ordinary and three special tasks.
    const auto onlyTasks = [](GameConfigurations& d, int ordinary, int special) {
        std::vector<DayTaskData> kept;
        for (const auto& t : d.m_DayTaskData) {
            // Refers to the parameter of the matching kind, so the countdown lasts for this one
            // call and leaves the other kind alone.
            int& left = t.IsSpecial ? special : ordinary;
            if (left > 0) kept.push_back(t), --left;
        }
        d.m_DayTaskData = kept;
    };
    // Some limits are tried one step outside: 19 runner rows where 20 are needed, and a runner
    // target of 21 above the top of 20. RewardNum is text in the record, so "30.5" can reach the
    // validator.
    const Case cases[] = {
        {"one ordinary task", [&](auto& d) { onlyTasks(d, 1, 3); },
         "DayTaskData: a day draws two ordinary tasks and one special task: 1 ordinary and 3 special"},
        {"no special task", [&](auto& d) { onlyTasks(d, 6, 0); }, "0 special rows"},
        {"a reward that is no integer", [](auto& d) { d.m_DayTaskData[2].RewardNum = "30.5"; },
         "DayTaskData row 3, column RewardNum: \"30.5\" is not a whole number"},
        {"a reward in runner coins", [](auto& d) { d.m_DayTaskData[0].RewardType = CurrencyType::RunCoin; },
         "DayTaskData row 1, column RewardType: a daily task pays Coin or Diamond, not 2"},
        {"task type 9", [](auto& d) { d.m_DayTaskData[4].TaskType = 9; },
         "DayTaskData row 5, column TaskType: 9 is not a task type"},
        {"duplicate task ids", [](auto& d) { d.m_DayTaskData[1].Id = 1; },
         "DayTaskData row 2, column Id: 1 is used again"},
        {"a level without experience", [](auto& d) { d.m_MapData[6].Exp_3 = 0; },
         "MapData row 7, column Exp_3: a size level needs at least 1 experience"},
        {"a flat tutorial slime", [](auto& d) { d.m_MapData[0].Scale_Tutorial = 0; },
         "MapData row 1, column Scale_Tutorial"},
        {"a short runner curve", [](auto& d) { d.m_RunMapData.resize(19); },
         "RunMapData: 19 rows, the runner's top size level 20 needs 20"},
        {"a runner target past its top", [](auto& d) { d.m_RunBossData[0].TargetSize = 21; },
         "RunBossData row 1, column TargetSize: 21 lies outside 2"},
        {"no map data", [](auto& d) { d.m_MapData.clear(); }, "MapData: the table is missing or empty"},
        {"no dungeon rows", [](auto& d) { d.m_DungeonData.clear(); },
         "DungeonData: the table is missing or empty"},
    };
    for (const auto& c : cases) Check(c);
}

TEST_F(GameConfigurationsValidatorTest, TwentyMapRowsMakeNineteenTheTopSizeLevel) {
    ASSERT_EQ(shipped.m_MapData.size(), 20u);
    // The top size level is the row count less one, so 19 is the highest target that 20 rows
    // allow. Taking one row away lowers the top to 18 and the same target is refused. GoogleTest
    // builds a new fixture for each test, so these edits stay here.
    shipped.m_LevelData[8].TargetSize = 19;
    EXPECT_EQ(Joined(GameConfigurationsValidator::Validate(shipped)), "");
    shipped.m_MapData.resize(19);
    EXPECT_THAT(Joined(GameConfigurationsValidator::Validate(shipped)),
                HasSubstr("above the top size level 18 (MapData has 19 rows)"));
}

}  // namespace
