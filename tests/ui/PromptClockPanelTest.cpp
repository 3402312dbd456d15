/*
 * Tests the clock prompt, which holds the game timer while it is open and can add time for a
 * watched video. The fixture opens the HUD before any prompt, because the effects are read from
 * that panel's IsPause and GameTime.
 */
#include "GameScreensFixture.h"

#include "engine/AdSystem.h"
#include "engine/Button.h"
#include "present/ShowContral.h"
#include "ui/ADButton.h"

namespace {

class PromptClockPanelTest : public GameScreensTest {
public:
    void SetUp() override {
        GameScreensTest::SetUp();
        SetGameTime(30.0f);
        hud = ui->Add<GamePanel>();
        ASSERT_NE(hud, nullptr);
        ShowContral::Create();
    }
    ClockPanel* Open() {
        ClockPanel* panel = ui->Add<ClockPanel>();
        EXPECT_NE(panel, nullptr);
        Frames(1);
        return panel;
    }
    static bool ClockShown() { return ShowContral::Inst->ShowClockTra->gameObject()->activeSelf(); }

    GamePanel* hud = nullptr;
};

TEST_F(PromptClockPanelTest, OpeningPausesTheTimerAndShowsTheClockAndEveryWayOutLetsGoOnce) {
    struct Case {
        const char* how;
    };
    // The three cases share one HUD, so a pause that was not let go in one round would also upset
    // the next.
    for (const Case c : {Case{"No"}, Case{"dimmer"}, Case{"closed by another panel"}}) {
        SCOPED_TRACE(c.how);
        // Starts from a fresh tick, so the one second run after closing covers exactly one count:
        // from 29, say, the timer must read 28.
        UntilTick(hud);
        const float before = hud->GameTime;
        ClockPanel* panel = Open();
        EXPECT_TRUE(hud->IsPause);
        EXPECT_TRUE(ClockShown());
        Run(2.5);
        EXPECT_FLOAT_EQ(hud->GameTime, before);

        const std::string how = c.how;
        if (how == "No") {
            Click(panel->NoBtn.get());
        } else if (how == "dimmer") {
            Tap({540.0f, 100.0f});
        } else {
            ui->Close<ClockPanel>(true);
        }
        EXPECT_EQ(ui->Get<ClockPanel>(), nullptr);
        EXPECT_FALSE(hud->IsPause);
        EXPECT_FALSE(ClockShown());
        Run(1.0);
        EXPECT_FLOAT_EQ(hud->GameTime, before - 1.0f) << "counting again from the same value";
    }
}

// The timer stays paused from the opening through the reload wait, so the total after the watched
// video is exactly the old value plus 10. Stopping as soon as the panel closes keeps a new tick
// out of the comparison.
TEST_F(PromptClockPanelTest, AWatchedVideoAddsTenSecondsAndAFailedOneLeavesThePromptOpen) {
    ReadyBridge();
    UntilTick(hud);
    const float before = hud->GameTime;
    eng::AdSystem::Get().SetMode(eng::AdMode::Skip);
    ClockPanel* panel = Open();
    Click(panel->ADBtn.get());
    ASSERT_TRUE(panel->IsVideoPending());
    panel->CloseBtnCB();
    panel->NoBtnCB();
    EXPECT_EQ(ui->Get<ClockPanel>(), panel) << "nothing closes it while the video is out";
    WatchVideo();
    EXPECT_EQ(ui->Get<ClockPanel>(), panel) << "a skipped video leaves it open";
    EXPECT_FLOAT_EQ(hud->GameTime, before);

    eng::AdSystem::Get().SetMode(eng::AdMode::Ready);
    RunReal(SdkTest::TestSettings().loadDelay + 1.1);  // the next video loads
    panel->ADButtonBtnCB();
    EXPECT_TRUE(RunUntil([this] { return ui->Get<ClockPanel>() == nullptr; }, 5.0)) << "a watched video closes it";
    EXPECT_FLOAT_EQ(hud->GameTime, before + 10.0f);
    EXPECT_FALSE(hud->IsPause);
}

}  // namespace
