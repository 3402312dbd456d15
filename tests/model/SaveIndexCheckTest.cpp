/*
 * Runs SaveIndexCheck over world records whose saved indices do not match the shipped tables, and
 * over one whose indices do. Each parameterised case spoils a default WorldInfo in one respect,
 * expects a single repair, then checks the repaired value and the logged text. The last test
 * expects a valid record to come through unchanged, with nothing logged.
 */
#include "SaveFixture.h"
#include "model/SaveIndexCheck.h"

#include <functional>

namespace {

struct IndexCase {
    const char* name;
    // Applied to a default record, so what it sets should be the only thing the check finds wrong.
    std::function<void(WorldInfo&)> spoil;
    std::function<void(const WorldInfo&)> check;
    // A part of the expected message, holding the old value where there is one, since the repair
    // overwrites it in the record.
    const char* logged;
};

class SaveIndexCheckTest : public ModelTest, public ::testing::WithParamInterface<IndexCase> {};

TEST_P(SaveIndexCheckTest, BringsIndicesIntoTheirTables) {
    const IndexCase& c = GetParam();
    WorldInfo world;
    c.spoil(world);
    // Counts repairs, not fields: clearing both card lists, or resetting the three daily task
    // lists, is still 1.
    EXPECT_EQ(SaveIndexCheck::Run(world, ShippedConfig()), 1);
    c.check(world);
    EXPECT_TRUE(LogContains(c.logged)) << c.logged;
}

// Set during static initialisation, before any fixture exists. That works because ShippedConfig
// decodes the tables on its first call and needs no engine.
const int kSkins = static_cast<int>(ShippedConfig().m_SkinData.size());
const int kWings = static_cast<int>(ShippedConfig().m_WingData.size());

// The repair depends on the field. Level and wing indices move to the nearest valid row, so level
// 12 becomes 8 and -3 becomes 0. An unknown selected skin returns to ID 1, and a worn piece
// outside its slot becomes -1, meaning nothing worn. Parallel lists are cleared together, so their
// lengths keep matching.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveIndexCheckTest,
    ::testing::Values(
        IndexCase{"LevelPastTheLast", [](WorldInfo& w) { w.CurrentLevel = 12; },
                  [](const WorldInfo& w) { EXPECT_EQ(w.CurrentLevel, 8); }, "CurrentLevel was 12"},
        IndexCase{"LevelBelowTheFirst", [](WorldInfo& w) { w.CurrentLevel = -3; },
                  [](const WorldInfo& w) { EXPECT_EQ(w.CurrentLevel, 0); }, "CurrentLevel was -3"},
        IndexCase{"UnknownSkin", [](WorldInfo& w) { w.SkinInfo.CurrentSelectSkinID = 99; },
                  [](const WorldInfo& w) { EXPECT_EQ(w.SkinInfo.CurrentSelectSkinID, 1); }, "CurrentSelectSkinID was 99"},
        IndexCase{"UnknownLastUnlockedSkin", [](WorldInfo& w) { w.SkinInfo.LastUnlockSkin = 77; },
                  [](const WorldInfo& w) { EXPECT_EQ(w.SkinInfo.LastUnlockSkin, 0); }, "LastUnlockSkin was 77"},
        IndexCase{"WingPastTheLast", [](WorldInfo& w) { w.SkinInfo.WingIndex = 50; },
                  [](const WorldInfo& w) { EXPECT_EQ(w.SkinInfo.WingIndex, kWings - 1); }, "WingIndex was 50"},
        IndexCase{"WornPieceOutsideItsSlot", [](WorldInfo& w) { w.EquipInfo.CurrentEquipIndex[EquipType::项链] = 3; },
                  [](const WorldInfo& w) { EXPECT_EQ(w.EquipInfo.CurrentEquipIndex.at(EquipType::项链), -1); },
                  "CurrentEquipIndex of slot 2 was 3"},
        IndexCase{"CardSetWithAnUnknownPiece",
                  [](WorldInfo& w) {
                      w.EquipInfo.CurrentSelectEquip = {101, 999};
                      w.EquipInfo.CurrentCardNum = {6, 7};
                  },
                  [](const WorldInfo& w) {
                      EXPECT_TRUE(w.EquipInfo.CurrentSelectEquip.empty());
                      EXPECT_TRUE(w.EquipInfo.CurrentCardNum.empty());
                  },
                  "the card set holds pieces outside EquipItemData"},
        IndexCase{"RunnerSkinsPastTheTable",
                  [](WorldInfo& w) {
                      w.RunGame.UnlockSkinIndex = 40;
                      // Stays valid once the unlock index is lowered to the table size, so it must
                      // be kept and the case still counts one repair.
                      w.RunGame.CurrentSkinIndex = 2;
                  },
                  [](const WorldInfo& w) {
                      EXPECT_EQ(w.RunGame.UnlockSkinIndex, kSkins);
                      EXPECT_EQ(w.RunGame.CurrentSkinIndex, 2);
                  },
                  "RunGame.UnlockSkinIndex was 40"},
        IndexCase{"RunnerSkinNotUnlocked", [](WorldInfo& w) { w.RunGame.CurrentSkinIndex = 3; },
                  [](const WorldInfo& w) { EXPECT_EQ(w.RunGame.CurrentSkinIndex, 0); }, "RunGame.CurrentSkinIndex was 3"},
        IndexCase{"UnknownDailyTask",
                  [](WorldInfo& w) {
                      w.DayTaskInfo.TaskID = {1, 9999, 10};
                      w.DayTaskInfo.TaskProgress = {0, 0, 0};
                      w.DayTaskInfo.TaskState = {false, false, false};
                  },
                  [](const WorldInfo& w) { EXPECT_EQ(w.DayTaskInfo, DayTaskInfo{}); }, "the daily tasks name ids outside"}),
    [](const ::testing::TestParamInfo<IndexCase>& c) { return std::string(c.param.name); });

// Several values sit right on a limit, so a check that is off by one would alter them.
TEST_F(ModelTest, IndicesWithinTheirTablesAreLeftAlone) {
    WorldInfo world;
    // The last valid level, the same value that 12 is clamped to above.
    world.CurrentLevel = 8;
    world.SkinInfo.CurrentSelectSkinID = 2;
    world.SkinInfo.WingIndex = 0;
    world.EquipInfo.CurrentEquipIndex[EquipType::武器] = 2;
    // An entry of -1 marks an empty place in the card set and must not be taken for an unknown
    // piece.
    world.EquipInfo.CurrentSelectEquip = {101, -1};
    world.EquipInfo.CurrentCardNum = {6, 0};
    world.RunGame.UnlockSkinIndex = 3;
    // The highest skin allowed with three unlocked, since the current index must stay below the
    // unlock index.
    world.RunGame.CurrentSkinIndex = 2;
    world.DayTaskInfo.TaskID = {ShippedConfig().m_DayTaskData[0].Id};
    world.DayTaskInfo.TaskProgress = {0};
    world.DayTaskInfo.TaskState = {false};
    const WorldInfo before = world;
    EXPECT_EQ(SaveIndexCheck::Run(world, ShippedConfig()), 0);
    EXPECT_EQ(world, before);
    // Even a message without a repair would fail here.
    EXPECT_TRUE(logged.empty());
}

}  // namespace
