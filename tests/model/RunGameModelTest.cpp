/*
 * Checks the runner mini-game's model inside a world built over a fresh save: when it unlocks,
 * which boss a level gets, what its curves return and how repeated runs earn skins. Tests put
 * values into the save, call BuildModels so that the world creates RunGame, and then drive the
 * model. Most checks compare its answers with the shipped rows, so they follow the tables when
 * those change.
 */
#include "ProgressionFixture.h"

namespace {

class RunGameModelTest : public ProgressionTest {
public:
    RunGameModel& Run() { return *World().RunGame; }
    RunGameInfo& RunSave() { return Save().RunGame; }
    int SkinRows() { return static_cast<int>(DataContral::ExcleData().m_SkinData.size()); }
};

struct UnlockCase {
    const char* name;
    int videos;
    // Zero-based, so 2 is the third level.
    int mainLevel;
    bool tutorial;
    bool unlocked;
};

class RunnerUnlock : public RunGameModelTest, public ::testing::WithParamInterface<UnlockCase> {};

// Three videos or reaching the third main level is enough on its own. While the world is in its
// tutorial the saved level does not count, so a save at level 5 stays locked.
TEST_P(RunnerUnlock, ByVideosOrTheMainLevel) {
    const UnlockCase& c = GetParam();
    Save().CurrentLevel = c.mainLevel;
    BuildModels();
    World().IsTutorial = c.tutorial;
    for (int i = 0; i < c.videos; ++i) Run().AddADNum();
    EXPECT_EQ(Run().IsUnlock(), c.unlocked);
    EXPECT_EQ(Run().UseADNum(), c.videos);
    EXPECT_EQ(Run().RemainADNum(), 3 - c.videos);
}

INSTANTIATE_TEST_SUITE_P(Cases, RunnerUnlock,
                         ::testing::Values(UnlockCase{"NewSave", 0, 0, false, false},
                                           UnlockCase{"TwoVideos", 2, 1, false, false},
                                           UnlockCase{"ThreeVideos", 3, 0, false, true},
                                           UnlockCase{"ThirdLevel", 0, 2, false, true},
                                           UnlockCase{"TutorialCountsAsFirstLevel", 0, 5, true, false}),
                         [](const ::testing::TestParamInfo<UnlockCase>& c) { return std::string(c.param.name); });

TEST_F(RunGameModelTest, BossFollowsTheLevelModuloTheTemplates) {
    DataContral::Config.LVPrefabNameList = {"Track_1", "Track_2", "Track_3", "Track_4"};
    BuildModels();
    const auto& bosses = DataContral::ExcleData().m_RunBossData;
    struct Case {
        int level;
        int boss;
    };
    // With four templates the boss is the level modulo 4: level 5 gives boss 1 and level 11 gives
    // boss 3.
    for (const Case& c : {Case{0, 0}, Case{3, 3}, Case{4, 0}, Case{5, 1}, Case{11, 3}}) {
        RunSave().Level = c.level;
        EXPECT_EQ(Run().BossIndex(), c.boss) << c.level;
        EXPECT_EQ(Run().BossReward(), bosses[static_cast<std::size_t>(c.boss)].RewardCoin);
        EXPECT_EQ(Run().TargetLV(), bosses[static_cast<std::size_t>(c.boss)].TargetSize);
    }
    Run().AddLevel();
    EXPECT_EQ(Run().LevelIndex(), 12);
    // More templates than bosses: the last boss is used, logged.
    DataContral::Config.LVPrefabNameList.assign(bosses.size() + 2, "Track");
    // There are two more templates than bosses, so the modulo leaves this level unchanged at 6,
    // one past what the five bosses could cover even by count, and the lookup clamps to the last
    // row.
    RunSave().Level = static_cast<int>(bosses.size()) + 1;
    EXPECT_EQ(Run().BossReward(), bosses.back().RewardCoin);
    EXPECT_TRUE(LogContains("RunGameModel boss: index 6"));
    DataContral::Config.LVPrefabNameList.clear();
    // An empty template list would make the modulo divide by zero, so the index falls back to 0.
    EXPECT_EQ(Run().BossIndex(), 0);
    EXPECT_TRUE(LogContains("no runner level templates"));
}

TEST_F(RunGameModelTest, CurvesAndItemsOfARun) {
    BuildModels();
    const auto& rows = DataContral::ExcleData().m_RunMapData;
    EXPECT_EQ(Run().GetSize(0), rows[0].Scale);
    EXPECT_EQ(Run().GetPlayerExp(2), rows[2].Exp);
    // Unit levels start at 1 here too, and levels beyond the table use its last row.
    EXPECT_EQ(Run().GetUnitEXP(1), rows[0].UnitExp);
    EXPECT_EQ(Run().GetUnitEXP(static_cast<int>(rows.size()) + 3), rows.back().UnitExp);
    EXPECT_EQ(static_cast<int>(Run().InitLV.Value()), 1);
    EXPECT_EQ(Run().MoveSpeed.Value(), 5);
    EXPECT_EQ(Run().GameType, MiniGameType::Run);
    auto& ups = Record(Events::OnRunItemUp);
    auto& mainUps = Record(Events::OnMainItemUp);
    Run().Income.AddLV();
    ASSERT_EQ(ups.calls.size(), 1u);
    EXPECT_EQ(std::get<int>(ups.calls[0][0]), 203);
    // Runner upgrades raise their own event; listeners of the main game's upgrade event must not
    // hear them.
    EXPECT_TRUE(mainUps.calls.empty());
}

TEST_F(RunGameModelTest, TenRunsEarnASkinAndTheLastSkinCanBeEarned) {
    BuildModels();
    // UnlockSkinIndex is both the number of skins unlocked and the index of the next one to earn,
    // so it starts at 1 with skin 0 already owned.
    EXPECT_EQ(Run().UnlockSkinIndex(), 1);
    EXPECT_EQ(Run().CurrentSkinIndex(), 0);
    EXPECT_EQ(Run().NextWingIndex(), 1);
    EXPECT_EQ(Run().NextWingIcon(), "Icon/Skin/Skin_02");
    for (int run = 1; run <= 9; ++run) EXPECT_FALSE(Run().AddWingProgress(0.1f)) << run;
    EXPECT_TRUE(Run().AddWingProgress(0.1f));
    // Ten additions of 0.1f do not sum to exactly 1 in float, yet a full bar has to read exactly
    // 1.
    EXPECT_EQ(Run().WingProgress(), 1.0f);
    Run().UnlockWing();
    EXPECT_EQ(Run().UnlockSkinIndex(), 2);
    EXPECT_EQ(Run().WingIndex(), 2);
    EXPECT_EQ(Run().WingProgress(), 0.0f);
    EXPECT_EQ(Run().NextWingIndex(), 2);

    // One skin left: the bar still fills, and earning it ends the track.
    Run().set_UnlockSkinIndex(SkinRows() - 1);
    EXPECT_FALSE(Run().IsWingMax());
    EXPECT_EQ(Run().NextWingIndex(), SkinRows() - 1);
    for (int run = 1; run <= 10; ++run) Run().AddWingProgress(0.1f);
    EXPECT_GE(Run().WingProgress(), 1.0f);
    Run().UnlockWing();
    EXPECT_EQ(Run().UnlockSkinIndex(), SkinRows());
    EXPECT_TRUE(Run().IsWingMax());
    EXPECT_FALSE(Run().AddWingProgress(0.1f));
    EXPECT_EQ(Run().WingProgress(), 0.0f);
    // UnlockSkinIndex now equals the row count, one past the last row, so NextWingIndex has to
    // stay on the last row to remain a usable index.
    EXPECT_EQ(Run().NextWingIndex(), SkinRows() - 1);
    // Unlocking again with nothing left must not push the index further past the table.
    Run().UnlockWing();
    EXPECT_EQ(Run().UnlockSkinIndex(), SkinRows());
}

}  // namespace
