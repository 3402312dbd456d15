/*
 * Checks how LevelModel and TutorialLevelModel turn a level index into a table row, and that row's
 * map into curves. Init clamps the index and fills the curves from the columns of the row's MapID;
 * the getters then read those curves with clamping of their own. Tests that need special rows edit
 * a copy of the shipped tables and hand it to DataContral before calling Init.
 */
#include "ProgressionFixture.h"

namespace {

class LevelModelTest : public ProgressionTest {
public:
    LevelInfo info;
    // Both helpers ask DataContral on each call, so after SetExcleData they show the test's own
    // tables.
    const std::vector<MapData>& Rows() { return DataContral::ExcleData().m_MapData; }
    const std::vector<LevelData>& Levels() { return DataContral::ExcleData().m_LevelData; }
};

TEST_F(LevelModelTest, InitClampsTheRowIndex) {
    struct Case {
        int value;
        int index;
    };
    const int last = static_cast<int>(Levels().size()) - 1;
    // Out-of-range values land on the nearest row: -3 gives row 0 and last + 7 gives the last row.
    // ID is one-based, so row 4 has ID 5.
    for (const Case& c : {Case{-3, 0}, Case{0, 0}, Case{4, 4}, Case{last, last}, Case{last + 7, last}}) {
        LevelModel level;
        level.Init(info, c.value);
        EXPECT_EQ(level.Index, c.index) << c.value;
        EXPECT_EQ(level.ID(), c.index + 1);
        EXPECT_EQ(level.Name(), Levels()[static_cast<std::size_t>(c.index)].Name);
        EXPECT_EQ(level.MaxLV2(), Levels()[static_cast<std::size_t>(c.index)].MaxLV2);
    }
}

TEST_F(LevelModelTest, CurvesComeFromTheMapColumns) {
    LevelModel level;
    level.Init(info, 4);  // map 2
    ASSERT_EQ(level.MapIndex(), 2);
    ASSERT_EQ(level.PlayerSizeList.size(), Rows().size());
    for (std::size_t i = 0; i < Rows().size(); ++i) {
        EXPECT_EQ(level.GetSize(static_cast<int>(i)), Rows()[i].Scale_2);
        EXPECT_EQ(level.GetPlayerExp(static_cast<int>(i)), Rows()[i].Exp_2);
        // Unit levels count from 1 while the other two curves are read from 0, so GetUnitEXP(1)
        // reads row 0.
        EXPECT_EQ(level.GetUnitEXP(static_cast<int>(i) + 1), Rows()[i].UnitExp_2);
    }
    EXPECT_EQ(level.TargetLV(), Levels()[4].TargetSize);
    EXPECT_EQ(level.RewardCoin(), Levels()[4].RewardCoin);
}

TEST_F(LevelModelTest, TutorialUsesItsColumnsAndFixedReward) {
    GameConfigurations tables = ShippedTables();
    // Map 3 has curve columns of its own, so a tutorial that took its curves by map would read
    // those instead of the tutorial ones.
    tables.m_LevelData.at(0).MapID = 3;
    DataContral::SetExcleData(tables);
    TutorialLevelModel tutorial;
    tutorial.Init(info, 0);
    EXPECT_EQ(tutorial.MapIndex(), 3);
    EXPECT_EQ(tutorial.RewardCoin(), 100);
    EXPECT_EQ(tutorial.MaxLV1(), tables.m_LevelData[0].MaxLV1);
    EXPECT_EQ(tutorial.GetSize(1), Rows()[1].Scale_Tutorial);
    EXPECT_EQ(tutorial.GetPlayerExp(0), Rows()[0].Exp_Tutorial);
    EXPECT_EQ(tutorial.GetUnitEXP(2), Rows()[1].UnitExp_Tutorial);
    // Through the base, as the world holds it.
    const LevelModel& asLevel = tutorial;
    EXPECT_EQ(asLevel.RewardCoin(), 100);
}

TEST_F(LevelModelTest, BossIconNamesTheMapPlusOne) {
    GameConfigurations tables = ShippedTables();
    tables.m_LevelData.at(0).MapID = 3;
    tables.m_LevelData.at(1).MapID = 0;
    DataContral::SetExcleData(tables);
    LevelModel level;
    level.Init(info, 0);
    // The icon number is the map plus one, padded to two digits: map 3 gives 04.
    EXPECT_EQ(level.BossIcon(), "Icon/Boss/Boss_Icon_04");
    level.Init(info, 1);
    EXPECT_EQ(level.BossIcon(), "Icon/Boss/Boss_Icon_01");
}

TEST_F(LevelModelTest, ReadsOutsideTheCurvesAreClampedAndLogged) {
    LevelModel level;
    level.Init(info, 0);
    const int rows = static_cast<int>(Rows().size());
    EXPECT_EQ(level.GetSize(rows), Rows().back().Scale_0);
    EXPECT_TRUE(LogContains("LevelModel.GetSize: index " + std::to_string(rows)));
    EXPECT_EQ(level.GetPlayerExp(-1), Rows().front().Exp_0);
    // Unit level 0 would be row -1, so it falls back to the first row.
    EXPECT_EQ(level.GetUnitEXP(0), Rows().front().UnitExp_0);
    EXPECT_EQ(level.GetUnitEXP(rows + 5), Rows().back().UnitExp_0);
}

TEST_F(LevelModelTest, AMapWithoutCurvesGivesEmptyCurvesNotACrash) {
    GameConfigurations tables = ShippedTables();
    // No curve columns belong to map 7, so Init leaves the lists empty and the getters must answer
    // zero instead of clamping into a list with no elements.
    tables.m_LevelData.at(0).MapID = 7;
    DataContral::SetExcleData(tables);
    LevelModel level;
    level.Init(info, 0);
    EXPECT_TRUE(level.PlayerSizeList.empty());
    EXPECT_TRUE(LogContains("names map 7"));
    EXPECT_EQ(level.GetSize(0), 0.0f);
    EXPECT_EQ(level.GetUnitEXP(1), 0);
    EXPECT_TRUE(LogContains("asked of an empty list"));

    tables.m_LevelData.clear();
    DataContral::SetExcleData(tables);
    level.Init(info, 3);
    // With no rows the last index would be -1, so the index has to settle at 0.
    EXPECT_EQ(level.Index, 0);
    EXPECT_TRUE(LogContains("LevelData is empty"));
}

}  // namespace
