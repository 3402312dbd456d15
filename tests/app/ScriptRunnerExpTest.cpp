#include "AppFixture.h"

namespace {

class ScriptRunnerExpTest : public AppTest {
public:
    void SetUp() override {
        AppTest::SetUp();
        options.scene = "Play";
        options.map = "Map_Test";
    }
};

// Level 1's bars hold 10, 17, 26, ... experience; the HUD shows the size with two decimals.
TEST_F(ScriptRunnerExpTest, ExperienceGrowsTheSlimeAndTheHudAsBitesWould) {
    EXPECT_EQ(RunScript("exp 4\n"
                        "frames 1\n"
                        "expect player.SizeLV == 1\n"
                        "expect player.CurrentEXP == 4\n"
                        "expect-text GamePanel/Root/Progress/Length/Current/CurrentProgress == \"1.4\"\n"
                        "exp 23\n"
                        "frames 1\n"
                        "expect player.SizeLV == 3\n"
                        "expect player.CurrentEXP == 0\n"
                        "expect-text GamePanel/Root/Progress/Length/Current/CurrentProgress == \"3\"\n"),
              0);
}

TEST_F(ScriptRunnerExpTest, ExperienceNeedsARunningGame) {
    EXPECT_EQ(RunScript("exp -1\n"), 1) << "checked before the first line runs";
    EXPECT_EQ(Logged("line 1: exp -1: experience must be from 0"), 1);
    // The time runs out, the extra time is declined, and with nothing eaten the boss wins fast.
    EXPECT_EQ(RunScript("press 0.5 0.5\n"
                        "until panels contains DeathPanel 60\n"
                        "tap DeathPanel/Root/Close\n"
                        "until game.ended == true 60\n"
                        "exp 5\n"),
              1);
    EXPECT_EQ(Logged("line 5: exp 5: the game is over"), 1);
}

}  // namespace
