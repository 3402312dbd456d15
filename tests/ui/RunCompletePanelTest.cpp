/*
 * Ends runner games as won or lost and follows the results screen: coins, level, skin bar and the
 * button that leads on. While skins remain to be earned, a run adds a tenth to the stored wing
 * progress, and a full bar opens the new-skin offer, with the button held back until it is
 * answered. The routine is timed, so several waits bracket a moment from just before to just
 * after.
 */
#include "RunScreensFixture.h"

#include "engine/Image.h"
#include "ui/screens/LoadPanel.h"
#include "ui/screens/NewRunSkinPanel.h"

namespace {

class RunCompletePanelTest : public RunScreensTest {
public:
    static NewRunSkinPanel* Offer() { return UIRoot::Inst->Get<NewRunSkinPanel>(); }
    static bool ButtonShown(const RunCompletePanel* results) {
        return Shown(results, "Root/Win/Win") || Shown(results, "Root/Fail/Fail");
    }
};

TEST_F(RunCompletePanelTest, AWonRunMovesOnAndPaysTheBossCoinsThroughTheStartScreen) {
    LoadRun();
    // Read before the run ends, while the level index is still 0; the win moves it to 1.
    const float reward = RunModel()->BossReward();
    ASSERT_GT(reward, 0.0f);
    const float before = Coins();
    RunCompletePanel* results = EndRun(true);
    ASSERT_NE(results, nullptr);
    EXPECT_TRUE(Shown(results, "Root/Win"));
    EXPECT_FALSE(Shown(results, "Root/Fail"));
    EXPECT_EQ(TextAt(results, "Root/Win/Reward/Value"), "+" + GameExtension::ToNumString(reward, 0));
    EXPECT_EQ(RunModel()->LevelIndex(), 1);
    // The reward is first held as pending on the start screen and reaches the balance within the
    // 1.2 s wait.
    EXPECT_FLOAT_EQ(StartScreen()->PendingCurrency(CurrencyType::Coin), reward);
    Wait(1.2);
    EXPECT_FLOAT_EQ(Coins(), before + reward);
    EXPECT_FLOAT_EQ(StartScreen()->PendingCurrency(CurrencyType::Coin), 0);
}

TEST_F(RunCompletePanelTest, ALostRunStaysOnItsLevelWhateverItsSizeAndStillFillsTheSkinBar) {
    LoadRun();
    Control()->StartGame();
    RunHud()->ExpProgress = 1.0f;  // big enough, but the boss got there first
    const float before = Coins();
    RunCompletePanel* results = EndRun(false);
    EXPECT_FALSE(Shown(results, "Root/Win"));
    EXPECT_TRUE(Shown(results, "Root/Fail"));
    EXPECT_EQ(RunModel()->LevelIndex(), 0);
    Wait(1.5);
    EXPECT_FLOAT_EQ(Coins(), before);
    EXPECT_NEAR(RunModel()->WingProgress(), 0.1f, 1e-6);
}

// The first text shows the progress before this run: a stored 0.4 starts at 40% and ends as 0.5.
// With every skin unlocked nothing is added, and the button comes after 0.6 s instead of 1.3.
TEST_F(RunCompletePanelTest, SkinBarRoutineByStoredProgress) {
    struct Case {
        const char* name;
        float stored;
        int unlocked;
        const char* firstText;
        float stores;        // the progress kept afterwards
        bool offer;          // the new-skin offer opens
        double buttonsAfter; // seconds until the result's button shows (without an offer)
    };
    const int rows = static_cast<int>(DataContral::ExcleData().m_SkinData.size());
    const Case cases[] = {
        {"empty", 0.0f, 1, "0%", 0.1f, false, 1.3},
        {"partly", 0.4f, 1, "40%", 0.5f, false, 1.3},
        {"last tenth", 0.9f, 1, "90%", 1.0f, true, 0},
        {"declined before", 1.0f, 1, "100%", 1.0f, true, 0},
        {"every skin earned", 0.0f, rows, "0%", 0.0f, false, 0.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunModel()->SetWingProgress(c.stored);
        RunModel()->set_UnlockSkinIndex(c.unlocked);
        LoadRun();
        RunCompletePanel* results = EndRun(false);
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(results->SkinProgressTmp->text(), c.firstText);
        EXPECT_FALSE(ButtonShown(results));
        // A stored 1.0 skips the 0.5 s of filling, so the offer is due at 0.8 s, between the
        // checks at 0.75 and 0.85. With 0.9 it is due at 1.3 s, between 1.25 and 1.35.
        if (c.offer) {
            // 0.6 s for the block, 0.5 s + 0.2 s more when this run's tenth fills it.
            Wait(c.stored >= 1.0f ? 0.75 : 1.25);
            EXPECT_EQ(Offer(), nullptr);
            Wait(0.1);
            ASSERT_NE(Offer(), nullptr);
            EXPECT_FALSE(ButtonShown(results));
            EXPECT_EQ(results->SkinProgressTmp->text(), "100%");
            // Declining leaves the progress at 1.0, which is the state the "declined before" case
            // starts from.
            Offer()->NoBtnCB();
            EXPECT_TRUE(ButtonShown(results));
        } else {
            Wait(c.buttonsAfter - 0.05);
            EXPECT_FALSE(ButtonShown(results));
            Wait(0.1);
            EXPECT_TRUE(ButtonShown(results));
            EXPECT_EQ(Offer(), nullptr);
        }
        EXPECT_NEAR(RunModel()->WingProgress(), c.stores, 1e-6);
        EXPECT_NEAR(results->ShowSkinImg->fillAmount(), c.stores, 1e-6);
        results->CloseBtnCB();
        Frames(1, kFrame);
    }
}

TEST_F(RunCompletePanelTest, TenRunsFillTheSkinBarAndTheButtonReloadsTheRunner) {
    for (int game = 1; game <= 10; ++game) {
        SCOPED_TRACE(game);
        // Later rounds already have a runner scene, loaded by the button.
        if (game == 1) LoadRun();
        RunCompletePanel* results = EndRun(false);
        ASSERT_NE(results, nullptr);
        Wait(1.4);
        if (game < 10) {
            EXPECT_EQ(Offer(), nullptr);
            ASSERT_TRUE(Shown(results, "Root/Fail/Fail"));
            Click(results, "Root/Fail/Fail");
            EXPECT_EQ(Results(), nullptr);
            EXPECT_NE(UIRoot::Inst->Get<LoadPanel>(), nullptr);
            Wait(RunCompletePanel::kLoadSeconds + 0.1);  // the loading bar covers the screen meanwhile
            ASSERT_NE(StartScreen(), nullptr);  // the reloaded runner scene's start screen
            EXPECT_NE(Control(), nullptr);
        }
        // For the first nine runs this is read after the reload, so the progress has to outlast
        // the scene. Repeated sums of 0.1 are inexact in float, hence the tolerance.
        EXPECT_NEAR(RunModel()->WingProgress(), std::min(game * 0.1f, 1.0f), 1e-5);
    }
    EXPECT_NE(Offer(), nullptr);
    EXPECT_GE(RunModel()->WingProgress(), 1.0f);
}

// The screen goes at 0.3 s, before the first 0.6 s are over, yet the tenth is already stored. The
// later check shows that it is not added twice.
TEST_F(RunCompletePanelTest, AScreenThatGoesBeforeTheBarIsCountedKeepsTheRunsTenth) {
    LoadRun();
    EndRun(false);
    Wait(0.3);
    UIRoot::Inst->Close<RunCompletePanel>(true);
    EXPECT_NEAR(RunModel()->WingProgress(), 0.1f, 1e-6);
    Wait(1.0);
    EXPECT_NEAR(RunModel()->WingProgress(), 0.1f, 1e-6);
}

}  // namespace
