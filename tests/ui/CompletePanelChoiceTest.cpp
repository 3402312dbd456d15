/*
 * Checks what the results screen pays, and when, for the different ways of leaving it: the plain
 * reward, a watched video, an unwatched one, or a close while the video is pending. The payment
 * tests note the coins, make the choice and then compare the balance. With the main screen open
 * they first wait for the coin flight, since the reward reaches the balance when it lands.
 * Progress 0.5 on a level worth 1000 gives a plain reward of 500.
 */
#include "CompletePanelFixture.h"

#include "engine/AdSystem.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "ui/ADButton.h"
#include "ui/screens/LoadPanel.h"

namespace {

// The coin flight of the main screen lands this long after the reward is handed to it.
constexpr double kFlightSeconds = 1.1;

TEST_F(CompletePanelTest, AWatchedVideoPaysTheMultipleShownWhenTheButtonWasPressed) {
    ReadyBridge();
    CompletePanel* panel = OpenReady(0.5f);
    const float before = Coins();
    ASSERT_TRUE(panel->ADButtonBtn->Btn->interactable());
    Click(panel->ADButtonBtn.get());
    ASSERT_TRUE(panel->IsVideoPending());
    // Read after the press, when the choice has frozen the pointer. The lowest multiple is 2, so
    // 500 x 2 = 1000 is the least it can be.
    const float multiplied = panel->MultipleMoney;
    EXPECT_GE(multiplied, 1000.0f);
    const AnalyticsEvent* click = nullptr;
    for (const AnalyticsEvent& e : SDKManager::Inst->Analytics().Recent()) {
        if (e.name == "adclick") click = &e;
    }
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->params.front().second, CompletePanel::kPlacement);

    WatchVideo();
    EXPECT_FALSE(panel->IsVideoPending());
    Run(kFlightSeconds + kSlack);
    EXPECT_FLOAT_EQ(Coins(), before + multiplied);
}

TEST_F(CompletePanelTest, AVideoThatIsNotWatchedPaysThePlainReward) {
    for (const eng::AdMode mode : {eng::AdMode::Skip, eng::AdMode::Empty}) {
        SCOPED_TRACE(mode == eng::AdMode::Skip ? "skipped" : "no video");
        // The second pass keeps the bridge of the first if it is still there and changes just the
        // ad mode.
        if (!SDKManager::Inst) ReadyBridge();
        eng::AdSystem::Get().SetMode(mode);
        CompletePanel* panel = OpenReady(0.5f);
        const float before = Coins();
        panel->ADButtonBtnCB();
        WatchVideo();
        Run(kFlightSeconds + kSlack);
        EXPECT_FLOAT_EQ(Coins(), before + 500.0f);
        // The next pass opens its own three screens, so these have to go first.
        ui->Close<CompletePanel>(true);
        ui->Close<GamePanel>(true);
        ui->Close<MainPanel>(true);
        Frames(1);
    }
}

TEST_F(CompletePanelTest, ThePlainRewardIsTakenOnceAndNothingElseAfterIt) {
    ReadyBridge();
    CompletePanel* panel = OpenReady(0.5f);
    const float before = Coins();
    Click(panel->CloseBtn.get());
    // These callbacks are called directly, so the mask over the buttons cannot stop them. The
    // panel itself has to remember that the choice was made.
    panel->CloseBtnCB();
    panel->ADButtonBtnCB();
    EXPECT_FALSE(panel->IsVideoPending()) << "no video after the choice";
    Run(kFlightSeconds + kSlack);
    EXPECT_FLOAT_EQ(Coins(), before + 500.0f);
    // A second full flight time would bring in a payment that started late.
    Run(kFlightSeconds + kSlack);
    EXPECT_FLOAT_EQ(Coins(), before + 500.0f);
}

TEST_F(CompletePanelTest, WhileTheVideoIsOutTheCloseButtonTakesNothing) {
    ReadyBridge();
    CompletePanel* panel = OpenReady(0.5f);
    const float before = Coins();
    panel->ADButtonBtnCB();
    const float multiplied = panel->MultipleMoney;  // frozen by the choice; the panel goes 2 s after the pay
    panel->CloseBtnCB();
    Run(kFlightSeconds + kSlack);  // no time passes while the video plays
    WatchVideo();
    Run(kFlightSeconds + kSlack);
    EXPECT_FLOAT_EQ(Coins(), before + multiplied) << "the video's reward alone";
}

TEST_F(CompletePanelTest, AVideoAnswerAfterTheResultsWentPaysNothing) {
    ReadyBridge();
    CompletePanel* panel = OpenReady(0.5f);
    const float before = Coins();
    panel->ADButtonBtnCB();
    // The main screen stays open, so a reward paid by mistake would still have somewhere to land
    // and would change the balance.
    ui->Close<CompletePanel>(true);
    WatchVideo();
    Run(kFlightSeconds + kSlack);
    EXPECT_FLOAT_EQ(Coins(), before);
}

TEST_F(CompletePanelTest, TwoSecondsAfterTheChoiceTheMainSceneLoadsBehindTheLoadingBarWithTheCoinsIn) {
    CompletePanel* panel = OpenReady(0.5f);
    const float before = Coins();
    panel->CloseBtnCB();
    EXPECT_TRUE(Active(panel->MaskImg.get())) << "nothing more to press";
    // The two waits stand either side of the 2 s mark: nothing has closed at 1.95 s, and the
    // change of scene is complete by 2.05 s.
    Run(1.95);
    EXPECT_NE(ui->Get<CompletePanel>(), nullptr);
    EXPECT_EQ(playLoads, 0);
    Run(0.1);
    EXPECT_EQ(ui->Get<CompletePanel>(), nullptr);
    EXPECT_EQ(ui->Get<GamePanel>(), nullptr);
    EXPECT_EQ(ui->Get<MainPanel>(), nullptr);
    EXPECT_NE(ui->Get<LoadPanel>(), nullptr);
    EXPECT_EQ(playLoads, 1);
    EXPECT_EQ(engine->activeScene().name(), "Play");
    // The flight takes 1.1 s, so the coins are in before the main screen closes at 2 s.
    EXPECT_FLOAT_EQ(Coins(), before + 500.0f);
}

TEST_F(CompletePanelTest, TheCurrencyBarStaysInFrontOfTheResultsUntilTheyClose) {
    Open(0.5f);
    Run(0.2);  // past the main screen's own placement of its bar
    const eng::Canvas* bar = main->CurrencyTra->gameObject()->GetComponent<eng::Canvas>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->sortingOrder(), MainPanel::kRaisedCurrencyOrder);
    ui->Close<CompletePanel>(true);
    EXPECT_LT(bar->sortingOrder(), ui->Get<GamePanel>()->GetCurrentSortLayer()) << "back with the main screen";
}

TEST_F(CompletePanelTest, WithoutTheMainScreenTheRewardIsCreditedAtOnce) {
    CompletePanel* panel = Open(0.5f, false);
    // OpenReady would bring up the main screen, so the wait for the buttons is spelled out here.
    Run(kWingSeconds + kMainSeconds + kSlack);
    const float before = Coins();
    panel->CloseBtnCB();
    // No time is run before this check, because there is no coin flight without the main screen.
    EXPECT_FLOAT_EQ(Coins(), before + 500.0f);
}

}  // namespace
