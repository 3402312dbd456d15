/*
 * Plays a run up to the boss stage and checks how fired units turn into boss damage. ReachBoss
 * sets the runner's size and what it ate, each AddFinishNum call counts one unit, and health, the
 * end flag and the result are read afterwards. Damage depends on both the size gained and having
 * eaten something.
 */
#include "RunScreensFixture.h"

#include "game/BaseBoss.h"

namespace {

// A run of two kinds of food up to the boss stage, its size set as doors would set it.
class RunBossPanelTest : public RunScreensTest {
public:
    RunBossPanel* ReachBoss(int levelsGained, bool eat = true) {
        Food = {{"Apple", {0.0f, 0.2f, 30.0f}}, {"Pear", {1.0f, 0.2f, 30.0f}}};
        StartRun();
        if (eat) {
            // Feeds the units straight to the runner, so what was eaten does not depend on
            // steering. Size is set afterwards, and the HUD is refreshed with it before the boss
            // stage begins.
            for (RunUnit* unit : Control()->Map->gameObject()->GetComponentsInChildren<RunUnit>()) Runner()->OnEatUnit(unit);
        }
        if (levelsGained > 0) Runner()->AdjustLV(levelsGained, 0);
        RunHud()->RefreshProgress(static_cast<float>(Runner()->SizeLV), Runner()->CurrentEXP, Runner()->MaxEXP);
        Frames(1, kFrame);
        Control()->EnterBoss();
        EXPECT_TRUE(RunUntilDone([] { return RunBoss() != nullptr; }, 3.0));
        return RunBoss();
    }
    // A run starts at size 1, so a target of 10 means a gain of 9.
    static int TargetGain() { return static_cast<int>(DataContral::RunGame()->TargetLV()) - 1; }
};

TEST_F(RunBossPanelTest, ARunAtTheTargetSizeBringsTheBossDownWithItsLastUnit) {
    RunBossPanel* boss = ReachBoss(TargetGain());
    ASSERT_NE(boss, nullptr);
    EXPECT_FLOAT_EQ(boss->MaxProgress, 1.0f);
    // The stock for the boss: twenty units a level, shared by the two kinds eaten.
    EXPECT_EQ(boss->MaxUnitNum, (TargetGain() + 1) * RunPlayer::StockPerLevel);
    EXPECT_EQ(boss->UnitNumTmp->text(), std::to_string(boss->MaxUnitNum));
    EXPECT_EQ(TextAt(boss, "Root/BossHP/ProgressScale"), "100%");
    for (int i = 1; i < boss->MaxUnitNum; ++i) boss->AddFinishNum();
    EXPECT_GT(boss->Health(), 0.0f);
    EXPECT_FALSE(Control()->IsEndGame);
    boss->AddFinishNum();
    EXPECT_LE(boss->Health(), 0.0f);
    EXPECT_TRUE(Control()->Boss->IsDeath);
    EXPECT_TRUE(Control()->IsEndGame);
    EXPECT_TRUE(Control()->Result());
    EXPECT_EQ(EventCount("runlevelend"), 1);
    // One more unit after the win must not end the run a second time.
    boss->AddFinishNum();
    EXPECT_EQ(EventCount("runlevelend"), 1);
}

TEST_F(RunBossPanelTest, ASmallerRunCannotWinAndANothingEatenOneLeavesTheBossWhole) {
    struct Case {
        const char* name;
        int gain;
        bool eat;
        float healthAfterAll;
    };
    const float target = DataContral::RunGame()->TargetLV();
    // Damage is the share of the needed growth: for a target of 11, half way is a gain of 5, and 1
    // - 5 / 10 leaves 0.5.
    const Case cases[] = {
        {"half way", static_cast<int>((target - 1.0f) / 2.0f), true, 1.0f - static_cast<int>((target - 1.0f) / 2.0f) / (target - 1.0f)},
        {"nothing eaten", TargetGain(), false, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunBossPanel* boss = ReachBoss(c.gain, c.eat);
        ASSERT_NE(boss, nullptr);
        // At least five shots are fired even when the stock is smaller.
        const int shots = std::max(boss->MaxUnitNum, 5);
        for (int i = 0; i < shots; ++i) boss->AddFinishNum();
        EXPECT_NEAR(boss->Health(), c.healthAfterAll, 1e-5);
        EXPECT_FALSE(Control()->Result());
        // ReachBoss waits until a boss panel is found, so the old one has to go before the next
        // case.
        UIRoot::Inst->Close<RunBossPanel>(true);
    }
}

TEST_F(RunBossPanelTest, HoldingTheFireButtonSpitsAndTheHandGoesForGood) {
    RunBossPanel* boss = ReachBoss(1);
    ASSERT_NE(boss, nullptr);
    Wait(1.2);  // the boss is on its way
    const glm::vec2 fire = eng::RectTransformUtility::ScreenCenter(*static_cast<const eng::RectTransform*>(boss->FireBtn->transform()));
    Down(fire);
    EXPECT_TRUE(Runner()->IsAttack);
    EXPECT_FALSE(boss->HandTra->gameObject()->activeSelf());
    Up(fire);
    EXPECT_FALSE(Runner()->IsAttack);
    EXPECT_FALSE(boss->HandTra->gameObject()->activeSelf());
}

}  // namespace
