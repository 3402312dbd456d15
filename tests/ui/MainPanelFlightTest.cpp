/*
 * Exercises the main screen's currency payments: icons fly to a counter and the amount is credited
 * when they land, or at once if the screen goes first. SetUp opens the screen with 100 coins, and
 * the tests step the clock to either side of the landing while they watch the balance,
 * PendingCurrency and the icons still out. Payments enter directly through ShowCurrency, through
 * ModelHooks, or through the free coin video. The last test follows the sorting order of the
 * currency bar instead.
 */
#include "MainPanelFixture.h"

#include "model/ModelHooks.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class MainPanelFlightTest : public MainPanelTest {
public:
    void SetUp() override {
        MainPanelTest::SetUp();
        SetCoins(100.0f);
        panel = Open();
        Frames(1);
    }
    // Tests that close the screen put a newly opened one here; null tells the loop over the ways
    // of leaving to open one.
    MainPanel* panel = nullptr;
};

TEST_F(MainPanelFlightTest, FifteenIconsFlyToTheCounterAndTheRewardArrivesOnePointOneSecondsLater) {
    const glm::vec3 from = panel->FreeCoinADBtn->transform()->position();
    panel->ShowCurrency(CurrencyType::Coin, from, 500.0f, 15);
    // At one icon every 0.02 s about ten of the fifteen are off after 0.2 s, so the check asks for
    // some and not for an exact number.
    Run(0.2);
    EXPECT_GT(IconsOut(), 0) << "icons take off one every 0.02 s";
    // This brings the clock to 1.05 s, just short of the landing at 1.1 s; the next 0.1 s takes it
    // to 1.15 s, just past it. The two checks together pin the moment of the credit.
    Run(0.85);
    EXPECT_FLOAT_EQ(Coins(), 100.0f) << "nothing before the icons have landed";
    EXPECT_FLOAT_EQ(panel->PendingCurrency(CurrencyType::Coin), 500.0f);
    Run(0.1);
    EXPECT_FLOAT_EQ(Coins(), 600.0f);
    EXPECT_EQ(TextAt(panel, "Currency/Currency1/Num"), "600");
    Run(1.0);
    EXPECT_EQ(IconsOut(), 0) << "every icon is back in the pool";
    EXPECT_FALSE(LogContains("did not come from this pool"));
    EXPECT_FLOAT_EQ(panel->Currency1Img->transform()->localScale().x, 1.0f) << "the counter's punch has settled";
}

TEST_F(MainPanelFlightTest, ARewardInFlightIsCreditedOnceWhenTheScreenGoesBeforeItLands) {
    struct Case {
        const char* name;
        std::function<void(MainPanel*)> leave;
    };
    // Some of these ways remove the screen themselves, so the end of a pass closes it only if it
    // is still found.
    const std::vector<Case> cases{
        {"closed", [this](MainPanel*) { ui->Close<MainPanel>(true); }},
        {"hidden", [](MainPanel* p) { p->Hide(); }},
        {"destroyed", [](MainPanel* p) { eng::GameObject::Destroy(p->gameObject()); }},
        {"the app loses focus", [this](MainPanel*) { engine->NotifyFocus(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first pass uses the screen from SetUp; later passes start with null and open their
        // own.
        if (!panel) panel = Open();
        Frames(1);
        // The balance goes back to 100 in each pass, so that 300 coins in flight must always end
        // at 400.
        SetCoins(100.0f);
        panel->ShowCurrency(CurrencyType::Diamond, glm::vec3(0.0f), 40.0f, 15);
        panel->ShowCurrency(CurrencyType::Coin, glm::vec3(0.0f), 300.0f, 15);
        // Diamonds are not reset between passes, so the balance is read here, with the 40 still in
        // flight, and only the difference is checked.
        const float diamonds = World().GetCurrency(CurrencyType::Diamond);
        // At 0.4 s both payments are still well short of their landing at 1.1 s.
        Run(0.4);
        c.leave(panel);
        Frames(1);
        EXPECT_FLOAT_EQ(Coins(), 400.0f);
        EXPECT_FLOAT_EQ(World().GetCurrency(CurrencyType::Diamond), diamonds + 40.0f);
        Run(2.0);
        EXPECT_FLOAT_EQ(Coins(), 400.0f) << "and not again when the icons would have landed";
        EXPECT_EQ(IconsOut(), 0);
        if (ui->Get<MainPanel>()) ui->Close<MainPanel>(true);
        Frames(1);
        panel = nullptr;
    }
}

TEST_F(MainPanelFlightTest, PaymentsOfTheModelsFlyWhileTheScreenIsOpenAndArriveAtOnceAfterwards) {
    // The model's credit goes through the open screen: the balance stays at 100 until the flight
    // lands, then becomes 300.
    ModelHooks::CreditCurrency(CurrencyType::Coin, 200.0f, 15, glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(Coins(), 100.0f);
    Run(1.15);
    EXPECT_FLOAT_EQ(Coins(), 300.0f);

    // Closing must take the flight hook away. With the hook null the 50 coins skip the flight, and
    // 300 becomes 350 without the clock moving.
    ui->Close<MainPanel>(true);
    Frames(1);
    EXPECT_EQ(ModelHooks::CurrencyFlight, nullptr);
    ModelHooks::CreditCurrency(CurrencyType::Coin, 50.0f, 15, glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(Coins(), 350.0f);
}

TEST_F(MainPanelFlightTest, TheWatchedFreeCoinVideoPaysTheKeptRewardOnce) {
    World().SetReward(CurrencyType::Coin, 1000.0f);
    // The screen from SetUp opened before the reward was set, so a new one is opened with the
    // reward and the bridge in place.
    ui->Close<MainPanel>(true);
    Frames(1);
    ReadyBridge();
    panel = Open();
    Frames(2);
    EXPECT_EQ(TextAt(panel, "Root/Middle/AD/FreeCoinAD"), "+1000");
    Click(panel->FreeCoinADBtn.get());
    WatchVideo();
    EXPECT_FALSE(Shown(panel, "Root/Middle/AD/FreeCoinAD"));
    // The button goes as soon as the video has paid, while the 1000 coins are still pending; 100
    // becomes 1100 only after the flight.
    EXPECT_FLOAT_EQ(panel->PendingCurrency(CurrencyType::Coin), 1000.0f);
    Run(1.15);
    EXPECT_FLOAT_EQ(Coins(), 1100.0f);
    EXPECT_FLOAT_EQ(panel->PendingCurrency(CurrencyType::Coin), 0.0f);
    Run(3.0);
    EXPECT_FLOAT_EQ(Coins(), 1100.0f);
}

TEST_F(MainPanelFlightTest, AFreeCoinVideoWatchedWhileTheGameStartsStillPays) {
    World().SetReward(CurrencyType::Coin, 1000.0f);
    ReadyBridge();
    Click(panel->FreeCoinADBtn.get());
    panel->StartBtnCB();  // the start hides the button while the answer is on its way
    EXPECT_FALSE(Shown(panel, "Root/Middle/AD/FreeCoinAD"));
    WatchVideo();
    Run(1.15);
    EXPECT_FLOAT_EQ(Coins(), 1100.0f);
}

TEST_F(MainPanelFlightTest, TheCurrencyBarSitsAboveThePanelAndRisesAboveEverythingOnDemand) {
    const int order = panel->GetCurrentSortLayer();
    const auto* bar = panel->CurrencyTra->gameObject()->GetComponent<eng::Canvas>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->sortingOrder(), order + 1);
    EXPECT_EQ(panel->CurrencyTra->gameObject()->GetComponent<eng::GraphicRaycaster>(), nullptr);
    // Shortly after opening the bar moves from one to two above the panel and gains its raycaster.
    Run(0.12);
    EXPECT_EQ(bar->sortingOrder(), order + 2);
    EXPECT_NE(panel->CurrencyTra->gameObject()->GetComponent<eng::GraphicRaycaster>(), nullptr) << "the bar takes the pointer";
    panel->ShowCurrency();
    EXPECT_EQ(bar->sortingOrder(), MainPanel::kRaisedCurrencyOrder);
    panel->SetCurrentSortLayer(30);
    EXPECT_EQ(bar->sortingOrder(), MainPanel::kRaisedCurrencyOrder) << "a renumbering leaves a raised bar up";
    // Lowering the bar works from the panel's present order, 30 + 1 = 31, and not from the order
    // it had when the bar was raised.
    panel->HideCurrency();
    EXPECT_EQ(bar->sortingOrder(), 31);
}

}  // namespace
