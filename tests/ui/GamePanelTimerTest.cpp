/*
 * Follows the HUD's countdown from opening to closing: one tick a second, the red pulsing warning
 * at ten seconds, counted pauses, the tutorial's delayed start and extra time from the clock
 * pickup. Time is advanced in runs that end slightly before or after a whole second, so a check
 * never falls on the tick itself. Since time adds up across the steps of a test, changing one run
 * shifts the ticks in the later ones.
 */
#include "GameScreensFixture.h"

#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Transform.h"

#include <cmath>

namespace {

// Opens HUDs with a chosen starting time and reads the clock's text, colour and box scale from the
// widgets.
class GamePanelTimerTest : public GameScreensTest {
public:
    GamePanel* OpenHud(float gameTime) {
        // Has to come before the HUD is added, because the HUD takes its starting time as it
        // opens.
        SetGameTime(gameTime);
        GamePanel* hud = ui->Add<GamePanel>();
        EXPECT_NE(hud, nullptr);
        return hud;
    }
    static std::string Shown(const GamePanel* hud) { return hud->TimeValueTmp->text(); }
    static eng::Color ShownColor(const GamePanel* hud) { return hud->TimeValueTmp->color(); }
    static float BoxScale(const GamePanel* hud) { return hud->TimeImg->transform()->localScale().x; }
    // Whether the time box's scale moves over the next half second.
    bool Pulses(const GamePanel* hud) {
        bool moved = false;
        // Runs all 60 frames even after a movement is seen, so a call costs exactly half a second
        // and the callers can count on it.
        for (int i = 0; i < 60; ++i) {
            Frames(1);
            moved = moved || std::abs(BoxScale(hud) - 1.0f) > 1e-3f;
        }
        return moved;
    }

    const eng::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
    const eng::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
};

TEST_F(GamePanelTimerTest, StartsFromTheGameTimeAttributeAndCountsDownEachSecond) {
    GamePanel* hud = OpenHud(60.0f);
    EXPECT_FLOAT_EQ(hud->GameTime, 60.0f) << "the time buff is off";
    EXPECT_EQ(Shown(hud), "01:00");
    Run(0.95);
    EXPECT_FLOAT_EQ(hud->GameTime, 60.0f);
    Run(0.1);
    EXPECT_FLOAT_EQ(hud->GameTime, 59.0f);
    EXPECT_EQ(Shown(hud), "00:59");
    Run(3.0);
    EXPECT_FLOAT_EQ(hud->GameTime, 56.0f);
}

TEST_F(GamePanelTimerTest, TurnsRedAndPulsesAtTenSecondsAndCalmsWithExtraTime) {
    GamePanel* hud = OpenHud(11.0f);
    EXPECT_EQ(ShownColor(hud), kWhite);
    EXPECT_FALSE(hud->IsEnd);
    EXPECT_FALSE(Pulses(hud));

    Run(0.6);  // the first tick, one second after opening
    EXPECT_FLOAT_EQ(hud->GameTime, 10.0f);
    EXPECT_EQ(ShownColor(hud), kRed);
    EXPECT_TRUE(hud->IsEnd);
    EXPECT_TRUE(Pulses(hud));

    // Adds ten seconds to the ten left, and 20 is above the warning limit.
    hud->SetTime(10.0f);
    EXPECT_EQ(ShownColor(hud), kWhite);
    EXPECT_FALSE(hud->IsEnd);
    EXPECT_FLOAT_EQ(BoxScale(hud), 1.0f);
    EXPECT_FALSE(Pulses(hud)) << "the pulse is stopped, not only reset";
}

TEST_F(GamePanelTimerTest, PausesAreCountedSoTheTimerWaitsForEveryPrompt) {
    GamePanel* hud = OpenHud(30.0f);
    Run(1.05);
    ASSERT_FLOAT_EQ(hud->GameTime, 29.0f);

    ui->Add<ClockPanel>();
    hud->Pause();  // a second screen that pauses, as the box reward does
    Run(3.0);
    EXPECT_FLOAT_EQ(hud->GameTime, 29.0f) << "the clock prompt holds the time";
    ui->Get<ClockPanel>()->NoBtnCB();
    Frames(1);
    EXPECT_EQ(ui->Get<ClockPanel>(), nullptr);
    Run(2.0);
    EXPECT_FLOAT_EQ(hud->GameTime, 29.0f) << "the other pause still holds";
    hud->Restore();
    hud->Restore();  // one too many changes nothing
    Run(1.0);
    EXPECT_FLOAT_EQ(hud->GameTime, 28.0f) << "the countdown goes on from the same value";
    // Had the extra Restore pushed the count below zero, this single Pause would only bring it
    // back to zero and the timer would run on.
    hud->Pause();
    Run(1.0);
    EXPECT_FLOAT_EQ(hud->GameTime, 28.0f);
}

TEST_F(GamePanelTimerTest, InTheTutorialTheFirstTapStartsTheTimerAndSendsStartedOnce) {
    // Sent returns 0 when there is no bridge, so without this the zero count before the tap would
    // say nothing.
    SDKManager::Create();
    DataContral::playerData->ShowNewTutorial = true;
    GamePanel* hud = OpenHud(999.0f);
    ASSERT_TRUE(hud->TutorialImg->gameObject()->activeSelf());
    Run(3.0);
    EXPECT_FLOAT_EQ(hud->GameTime, 999.0f) << "no tap yet";
    EXPECT_EQ(Sent("started"), 0);

    Tap({540.0f, 800.0f});
    EXPECT_TRUE(hud->IsStart);
    EXPECT_FALSE(hud->TutorialImg->gameObject()->activeSelf());
    EXPECT_FALSE(DataContral::playerData->ShowNewTutorial);
    EXPECT_EQ(Sent("started"), 1);
    Run(1.05);
    EXPECT_FLOAT_EQ(hud->GameTime, 998.0f);
    // A second timer started by this tap would take off more than one second in the next run.
    Tap({540.0f, 800.0f});
    Run(1.0);
    EXPECT_EQ(Sent("started"), 1);
    EXPECT_FLOAT_EQ(hud->GameTime, 997.0f) << "one timer, however many taps";
}

TEST_F(GamePanelTimerTest, OutsideTheTutorialTheTapOnlyHidesTheHint) {
    SDKManager::Create();
    GamePanel* hud = OpenHud(60.0f);
    // The timer is already running without a tap: 59 here, and 58 after the second run.
    Run(1.05);
    Tap({540.0f, 800.0f});
    EXPECT_FALSE(hud->TutorialImg->gameObject()->activeSelf());
    Run(1.0);
    EXPECT_FLOAT_EQ(hud->GameTime, 58.0f);
    EXPECT_EQ(Sent("started"), 0);
}

TEST_F(GamePanelTimerTest, TheClockPickupsVideoPaysIntoTheTimerWhileTheHudLives) {
    GamePanel* hud = OpenHud(20.0f);
    ASSERT_TRUE(UI_3D::OnClockReward);
    // The hook is static and outlives the HUD. It pays ten seconds, 20 to 30, and has to be
    // cleared on closing or a later reward would call into a HUD that is gone.
    UI_3D::OnClockReward();
    EXPECT_FLOAT_EQ(hud->GameTime, 30.0f);
    ui->Close<GamePanel>(true);
    EXPECT_FALSE(UI_3D::OnClockReward) << "no hook into a HUD that went";
}

}  // namespace
