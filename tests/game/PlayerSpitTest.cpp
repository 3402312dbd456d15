/*
 * Plays the boss stage to check when the slime gives back what it ate, how much goes per tick, and
 * how the boss's speed answers. A test usually eats first, enters the boss stage and waits for the
 * boss to move, since the spit routine starts from there. It then either waits or holds fire and
 * compares the units left with the stock noted before the boss.
 */
#include "game/PlaySceneFixture.h"

namespace {

// The boss stage of the scene "Play" on the test map, entered with everything the slime could eat.
class PlayerSpitTest : public PlaySceneTest {
public:
    // Returns once the boss sets off, which is when the slime starts its spit routine.
    MainGameControl* ToSpitting() {
        MainGameControl* control = StartPlay(0);
        if (!control) return nullptr;
        // Eating has to come before EnterBoss: the stock noted here is the starting amount the
        // tests count down from.
        EatAllItCan();
        stock = Slime()->EatUnitNum();
        control->EnterBoss();
        EXPECT_TRUE(RunUntilDone([&] { return control->Boss && control->Boss->IsMoving(); }, 5));
        return control;
    }
    int stock = 0;
};

// The count per tick depends on the stock alone, so no scene is needed. It never drops below 4
// here, and doubling 1000 to 2000 adds only 9 shots.
TEST(PlayerSpitShotsTest, ShotsPerTickGrowSlowlyWithTheStock) {
    const struct {
        int count, shots;
    } cases[] = {{1, 4}, {99, 4}, {100, 4}, {150, 5}, {500, 8}, {1000, 14}, {2000, 23}};
    for (const auto& c : cases) EXPECT_EQ(MainPlayer::ShotsPerTick(c.count), c.shots) << c.count;
}

TEST_F(PlayerSpitTest, TheSlimeSpitsBySelfSixSecondsAfterTheBossSetsOff) {
    MainGameControl* control = ToSpitting();
    ASSERT_NE(control, nullptr);
    // More than one tick can spit at a small stock, so the first tick does not empty it.
    ASSERT_GT(stock, 8);
    // The wait is 120 ticks, and at three frames of 0.02 s each they take 7.2 s; 5.9 s plus the
    // 1.5 s limit below just covers that.
    Run(5.9);
    EXPECT_EQ(Slime()->EatUnitNum(), stock);
    // Six seconds of 0.05 s ticks; a tick waits for whole frames (three of 0.02 s here).
    ASSERT_TRUE(RunUntilDone([&] { return Slime()->EatUnitNum() < stock; }, 1.5));
    EXPECT_EQ(Slime()->EatUnitNum(), stock - MainPlayer::ShotsPerTick(stock)) << "one tick's worth";
}

TEST_F(PlayerSpitTest, HoldingFireSpitsAtOnceTickByTickUntilTheSlimeIsBackAtItsFirstSize) {
    MainGameControl* control = ToSpitting();
    ASSERT_NE(control, nullptr);
    const float first = DataContral::CurrentLevel()->GetSize(0);
    const float start = Slime()->Scale();
    ASSERT_GT(start, first) << "it grew by eating";
    Slime()->IsAttack = true;
    Run(0.06);  // one tick
    EXPECT_TRUE(LogContains("spit: " + std::to_string(stock) + " units"));
    EXPECT_EQ(Slime()->EatUnitNum(), stock - MainPlayer::ShotsPerTick(stock));
    // While units remain the boss must not have its final speed yet; this makes the check for 6
    // further down mean something.
    EXPECT_NE(control->Boss->SpeedMultiple, 6.0f);
    ASSERT_TRUE(RunUntilDone([&] { return Slime()->EatUnitNum() == 0; }, 2));
    EXPECT_FLOAT_EQ(control->Boss->SpeedMultiple, 6.0f) << "the boss hurries once the stock is gone";
    Run(0.6);
    EXPECT_NEAR(Slime()->Scale(), first, 1e-4f);
}

TEST_F(PlayerSpitTest, WithNothingToSpitTheBossHurriesAndNoRoutineRuns) {
    MainGameControl* control = StartPlay(0);
    ASSERT_NE(control, nullptr);
    control->EnterBoss();
    ASSERT_TRUE(RunUntilDone([&] { return control->Boss->IsMoving(); }, 5));
    EXPECT_FLOAT_EQ(control->Boss->SpeedMultiple, 3.0f);
    // With a stock, holding fire would spit after one tick, so 7 s without a log line shows that
    // no routine was started.
    Slime()->IsAttack = true;
    Run(7);
    EXPECT_FALSE(LogContains("spit:")) << "no stock to divide the shrinking over";
}

TEST_F(PlayerSpitTest, TheGamesEndStopsTheSpitting) {
    MainGameControl* control = ToSpitting();
    ASSERT_NE(control, nullptr);
    Slime()->IsAttack = true;
    Run(0.06);
    const int left = Slime()->EatUnitNum();
    // Needs units left over, or the equality at the end would hold even if the spitting went on.
    ASSERT_GT(left, 0);
    control->EndGame(false);
    Run(1);
    EXPECT_EQ(Slime()->EatUnitNum(), left);
}

}  // namespace
