/*
 * Drives the runner's start screen through the loaded scene, mostly by taps on widgets found by
 * path. LoadRun brings up the start screen and the HUD together, and each test then reads texts,
 * visibility, model values or event counts. Values that the screen shows at opening, such as the
 * currencies, are set before the load. Screens are looked up again after a reload, because closing
 * them ends the old pointers' use.
 */
#include "RunScreensFixture.h"

#include "ui/screens/LoadPanel.h"

namespace {

class RunMainPanelTest : public RunScreensTest {};

TEST_F(RunMainPanelTest, OpensWithTheLevelTitleTheThreeCountersAndTheHudAbove) {
    World().Info->Currency[0] = 880;
    World().Info->Currency[1] = 56;
    World().Info->Currency[2] = 7;
    // The argument is a zero-based level index, so 2 reads as level 3 in the title.
    LoadRun(2);
    RunMainPanel* start = StartScreen();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(TextAt(start, "Root/Top/Level"), "更多玩法-史莱姆快跑-第3关");
    EXPECT_EQ(TextAt(start, "Currency/Currency1/Num"), "880");
    EXPECT_EQ(TextAt(start, "Currency/Currency2/Num"), "56");
    EXPECT_EQ(TextAt(start, "Currency/Currency3/Num"), "7");
    ASSERT_NE(RunHud(), nullptr);
    // The HUD has to sort more than one layer above the start screen, not just next to it.
    EXPECT_GT(RunHud()->GetCurrentSortLayer(), start->GetCurrentSortLayer() + 1);

    // SetCurrency adds to the balance rather than replacing it: 7 + 5 = 12. The open screen's
    // counter follows without being reopened.
    World().SetCurrency(CurrencyType::RunCoin, 5);
    EXPECT_EQ(TextAt(start, "Currency/Currency3/Num"), "12");
}

TEST_F(RunMainPanelTest, StartHidesThePickerAndStartsTheRunOnce) {
    LoadRun();
    RunMainPanel* start = StartScreen();
    Click(start, "Root/Middle/Start");
    EXPECT_TRUE(Control()->IsStartGame);
    for (const char* hidden : {"Root/Middle/Start", "Root/Middle/SkinRoot", "Root/Middle/Other", "Root/Middle/ItemComList"}) {
        EXPECT_FALSE(Shown(start, hidden)) << hidden;
    }
    EXPECT_TRUE(Shown(start, "Root/Top"));
    EXPECT_TRUE(Shown(start, "Currency/Currency1"));
    Wait(0.55);
    EXPECT_NEAR(RunHud()->PlayerInfoTra->localPosition().y, 0.0f, 1e-3);
    EXPECT_EQ(EventCount("runlevelstart"), 1);
    // The button is hidden by now, so its callback is called directly; a second start must not
    // send the event again.
    start->StartBtnCB();
    EXPECT_EQ(EventCount("runlevelstart"), 1);
}

TEST_F(RunMainPanelTest, BackClosesTheRunnerScreensAndLoadsTheMainMode) {
    LoadRun();
    Click(StartScreen(), "Root/Middle/Other/Back");
    EXPECT_EQ(StartScreen(), nullptr);
    EXPECT_EQ(RunHud(), nullptr);
    EXPECT_NE(UIRoot::Inst->Get<LoadPanel>(), nullptr);
    EXPECT_EQ(engine->activeScene().name(), "Play");
}

TEST_F(RunMainPanelTest, DeveloperShortcutsShowAndWorkOnlyInDebugBuilds) {
    LoadRun();
    for (const char* debug : {"Root/Middle/Debug1", "Root/Middle/Debug2", "Root/Middle/Debug3"}) EXPECT_FALSE(Shown(StartScreen(), debug));
    // Hiding the button is not the whole guard: the callback itself changes nothing when called
    // outside a debug build, and the unlock count stays 1.
    StartScreen()->Debug1BtnCB();
    EXPECT_EQ(RunModel()->UnlockSkinIndex(), 1);

    // The flag is set before the reload so that the newly opened start screen shows its shortcuts.
    DataContral::IsDebug = true;
    Reload();
    ASSERT_NE(StartScreen(), nullptr);
    EXPECT_TRUE(Shown(StartScreen(), "Root/Middle/Debug1"));
    Click(StartScreen(), "Root/Middle/Debug1");
    EXPECT_EQ(RunModel()->UnlockSkinIndex(), 2);
    Click(StartScreen(), "Root/Middle/Debug3");
    EXPECT_EQ(RunModel()->LevelIndex(), 1);
    Frames(2, kFrame);
    ASSERT_NE(StartScreen(), nullptr);
    // The shortcut moved the level index to 1, which the title shows as level 2.
    EXPECT_EQ(TextAt(StartScreen(), "Root/Top/Level"), "更多玩法-史莱姆快跑-第2关");
}

TEST_F(RunMainPanelTest, ARewardInFlightIsCreditedOnLandingOrAtOnceWhenTheScreenCloses) {
    LoadRun();
    RunMainPanel* start = StartScreen();
    const float before = Coins();
    // The reward is held as pending while it flies: the balance is unchanged after 1.0 s and holds
    // the whole 300 by 1.15 s.
    ModelHooks::CreditCurrency(CurrencyType::Coin, 300, 15, start->transform()->position());
    EXPECT_FLOAT_EQ(start->PendingCurrency(CurrencyType::Coin), 300);
    Wait(1.0);
    EXPECT_FLOAT_EQ(Coins(), before);
    Wait(0.15);
    EXPECT_FLOAT_EQ(Coins(), before + 300);

    const float diamonds = World().GetCurrency(CurrencyType::Diamond);
    start->ShowCurrency(CurrencyType::Diamond, start->transform()->position(), 40, 15);
    Wait(0.3);
    // Closing 0.3 s into the flight must pay the 40 immediately, or the reward would be lost with
    // the screen. The 1.5 s wait afterwards outlasts a normal flight and shows that it is not paid
    // a second time.
    UIRoot::Inst->Close<RunMainPanel>(true);
    EXPECT_FLOAT_EQ(World().GetCurrency(CurrencyType::Diamond), diamonds + 40);
    Wait(1.5);
    EXPECT_FLOAT_EQ(World().GetCurrency(CurrencyType::Diamond), diamonds + 40);
    EXPECT_FLOAT_EQ(Coins(), before + 300);
}

}  // namespace
