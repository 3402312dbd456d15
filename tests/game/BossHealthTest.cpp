/*
 * Plays the boss stage from entry to its end and checks the panel's health, the result and how far
 * the boss got. All tests but the one with nothing to spit go through ToBossStage. It notes the
 * eaten count before entry, because spitting empties the slime while the later checks still
 * compare against that number. The size progress must be on the HUD before EnterBoss, since the
 * panel takes its MaxProgress from there.
 */
#include "game/PlaySceneFixture.h"

namespace {

// The boss stage over the boss panel's health rule: each landed unit takes MaxProgress / MaxUnitNum
// of the boss's health.
class BossHealthTest : public PlaySceneTest {
public:
    // Eats what the slime can, fixes the size progress the boss panel will read, enters the boss
    // stage and waits for the panel.
    MainGameControl* ToBossStage(float progress) {
        MainGameControl* control = StartPlay(0);
        if (!control) return nullptr;
        EatAllItCan();
        eaten = Slime()->EatUnitNum();
        Hud()->ExpProgress = progress;
        control->EnterBoss();
        // The outcome of the wait is dropped, so a panel that does not open within 3 s shows up as
        // a null BossHud() in the calling test.
        RunUntilDone([&] { return BossHud() != nullptr; }, 3);
        return control;
    }
    int eaten = 0;
};

TEST_F(BossHealthTest, FullProgressWinsWhenTheLastUnitLands) {
    MainGameControl* control = ToBossStage(1.0f);
    ASSERT_NE(control, nullptr);
    ASSERT_GT(eaten, 2);
    BossPanel* panel = BossHud();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->MaxUnitNum, eaten);
    EXPECT_FLOAT_EQ(panel->MaxProgress, 1.0f);
    EXPECT_FLOAT_EQ(panel->Health(), 1.0f);
    // With four units eaten, say, each landing takes 1.0 / 4 = 0.25, so the fourth one ends the
    // game.
    ASSERT_TRUE(RunUntilDone([&] { return control->IsEndGame; }, 30));
    EXPECT_TRUE(control->Result());
    EXPECT_TRUE(control->Boss->IsDeath);
    EXPECT_EQ(panel->FinishNum, eaten);
    EXPECT_LE(panel->Health(), 1e-4f);
    EXPECT_GT(control->Boss->transform()->localPosition().z, BaseBoss::AttackLine);
    EXPECT_EQ(Slime()->EatUnitNum(), 0) << "every unit was spat";
}

TEST_F(BossHealthTest, HalfProgressLeavesHalfTheHealthAndTheBossArrives) {
    MainGameControl* control = ToBossStage(0.5f);
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(RunUntilDone([&] { return control->IsEndGame; }, 120));
    EXPECT_FALSE(control->Result());
    EXPECT_FALSE(control->Boss->IsDeath);
    EXPECT_EQ(BossHud() ? BossHud()->FinishNum : -1, eaten);
    // The eaten units take 0.5 / eaten apiece, so together they remove 0.5 from a health of 1 and
    // the boss survives.
    EXPECT_NEAR(BossHud()->Health(), 0.5f, 1e-4f);
    EXPECT_LE(control->Boss->transform()->localPosition().z, BaseBoss::AttackLine);
}

TEST_F(BossHealthTest, NothingToSpitSendsTheBossInAtThirtyUnitsASecond) {
    // EatAllItCan is left out, so the slime brings no units into the arena.
    MainGameControl* control = StartPlay(0);
    ASSERT_NE(control, nullptr);
    Hud()->ExpProgress = 1.0f;
    control->EnterBoss();
    ASSERT_TRUE(RunUntilDone([&] { return control->Boss->IsMoving(); }, 3));
    EXPECT_FLOAT_EQ(control->Boss->SpeedMultiple, 3.0f);
    ASSERT_TRUE(RunUntilDone([&] { return control->IsEndGame; }, 5));
    EXPECT_FALSE(control->Result());
    EXPECT_FLOAT_EQ(BossHud()->Health(), 1.0f);
}

TEST_F(BossHealthTest, UnitsLandingAfterTheEndChangeNothing) {
    MainGameControl* control = ToBossStage(1.0f);
    ASSERT_NE(control, nullptr);
    BossPanel* panel = BossHud();
    Slime()->IsAttack = true;  // fire at once
    // Either sign proves that spitting has begun: a unit has left the slime, or one has already
    // landed.
    ASSERT_TRUE(RunUntilDone([&] { return panel->FinishNum > 0 || Slime()->EatUnitNum() < eaten; }, 3));
    const int left = Slime()->EatUnitNum();
    control->EndGame(false);
    const int landed = panel->FinishNum;
    Run(2);
    EXPECT_EQ(panel->FinishNum, landed) << "flights in the air when the game ended count for nothing";
    EXPECT_EQ(Slime()->EatUnitNum(), left) << "the spit routine stopped with the game";
    EXPECT_FALSE(control->Boss->IsDeath);
    EXPECT_FALSE(control->Result());
}

}  // namespace
