/*
 * Plays the end of a timed game: the clock reaches zero, the slime is stopped and a prompt offers
 * extra time for a video. Taking the offer sets the timer going again, while declining it, or
 * running out a second time, starts the boss stage. Each test forces the time-out with RunOut and
 * answers through the prompt's own button callbacks, so a video has to be ready before the test
 * body begins.
 */
#include "game/PlaySceneFixture.h"

#include "engine/Joystick.h"
#include "ui/screens/ClockPanel.h"
#include "ui/screens/DeathPanel.h"

namespace {

// The HUD's time-out flow in the scene "Play", with the main-mode controller and the slime's own
// steering.
class GamePanelGameTest : public PlaySceneTest {
public:
    void SetUp() override {
        PlaySceneTest::SetUp();
        control = StartPlay(0);
        ASSERT_NE(control, nullptr);
        hud = Hud();
        ASSERT_NE(hud, nullptr);
        ASSERT_TRUE(RunUntilDone([] { return SDKManager::Inst->IsRewardADReady(); }, 2.0)) << "a video to offer";
    }
    static bool Steering() { return PlayerMoveContral::Inst->joystick->gameObject()->activeSelf(); }
    static DeathPanel* Prompt() { return UIRoot::Inst->Get<DeathPanel>(); }
    // The time runs out within the next second.
    void RunOut() {
        // SetTime adds to the clock: from 60 this passes -59.5 and leaves 0.5, and the next tick
        // ends at 0, not at -0.5.
        hud->SetTime(0.5f - hud->GameTime);
        RunUntilDone([this] { return hud->GameTime <= 0.0f; }, 2.0);
    }
    bool AnswerWithVideo() {
        // Needs an open prompt, which the callers assert first.
        Prompt()->AddTimeBtnCB();
        return RunUntilDone([] { return Prompt() == nullptr; }, 5.0);
    }

    MainGameControl* control = nullptr;
    GamePanel* hud = nullptr;
};

TEST_F(GamePanelGameTest, TheFirstTimeOutOffersFifteenSecondsAndTheSecondGoesStraightToTheBoss) {
    ASSERT_TRUE(Steering());
    RunOut();
    ASSERT_NE(Prompt(), nullptr) << "the first time out asks";
    EXPECT_FALSE(Steering());
    Run(2.0);
    EXPECT_FLOAT_EQ(hud->GameTime, 0.0f);

    ASSERT_TRUE(AnswerWithVideo());
    EXPECT_FLOAT_EQ(hud->GameTime, 15.0f);
    EXPECT_TRUE(Steering());
    EXPECT_FALSE(control->BossStage());
    Run(1.1);
    EXPECT_FLOAT_EQ(hud->GameTime, 14.0f) << "counting again";

    RunOut();
    EXPECT_EQ(Prompt(), nullptr) << "the offer is made once a game";
    EXPECT_TRUE(control->BossStage());
    EXPECT_FALSE(Steering());
}

TEST_F(GamePanelGameTest, AClockPromptClosedDuringTheTimeOutLeavesTheSlimeStill) {
    RunOut();
    ASSERT_NE(Prompt(), nullptr);
    // Closing the clock prompt on its own would give the steering back; here the time-out must
    // still hold it.
    UIRoot::Inst->Add<ClockPanel>()->NoBtnCB();
    EXPECT_FALSE(Steering()) << "the timed phase is over until the prompt is answered";
    ASSERT_TRUE(AnswerWithVideo());
    EXPECT_TRUE(Steering());
    EXPECT_FALSE(hud->IsPause);
}

TEST_F(GamePanelGameTest, AnExtensionWhileTheClockPromptIsOpenWaitsForIt) {
    RunOut();
    ASSERT_NE(Prompt(), nullptr);
    ClockPanel* clock = UIRoot::Inst->Add<ClockPanel>();
    ASSERT_TRUE(AnswerWithVideo());
    EXPECT_FALSE(Steering()) << "the clock prompt still holds the slime";
    Run(2.0);
    EXPECT_FLOAT_EQ(hud->GameTime, 15.0f) << "and the timer";
    clock->NoBtnCB();
    EXPECT_TRUE(Steering());
    Run(1.1);
    EXPECT_FLOAT_EQ(hud->GameTime, 14.0f);
}

TEST_F(GamePanelGameTest, DecliningStartsTheBossStageAndStopsTheTimer) {
    RunOut();
    ASSERT_NE(Prompt(), nullptr);
    Prompt()->CloseBtnCB();
    EXPECT_EQ(Prompt(), nullptr);
    EXPECT_TRUE(control->BossStage());
    // The clock stands at 0, so this makes it 5; a timer still running would show 3 two seconds
    // later.
    hud->SetTime(5.0f);
    Run(2.0);
    EXPECT_FLOAT_EQ(hud->GameTime, 5.0f);
}

TEST_F(GamePanelGameTest, AnExtensionForAHudThatWentChangesNothing) {
    RunOut();
    ASSERT_NE(Prompt(), nullptr);
    // From here on the test asks Hud() and leaves the hud field alone, since that points at the
    // closed screen.
    UIRoot::Inst->Close<GamePanel>(true);
    ASSERT_TRUE(AnswerWithVideo());
    Run(1.0);
    EXPECT_EQ(Hud(), nullptr);
    EXPECT_FALSE(Steering());
}

}  // namespace
