/*
 * Exercises the three upgrade cards through their buttons and compares each card with its model,
 * the coin balance and the analytics log. Coins and model levels are set before the screen opens,
 * so the cards start in the state under test; later balance changes go through SetCurrency, which
 * makes the cards check their buttons again. A level can come from a click, from holding the
 * button or from a video, and only the video leaves the balance alone.
 */
#include "MainPanelFixture.h"

#include "model/BaseItemModel.h"
#include "model/EvolveModel.h"
#include "sdk/AnalyticsLog.h"
#include "ui/LongPressButton.h"

#include <string>
#include <vector>

namespace {

// The upgrade cards of the main screen on a later level (all three shown), a video ready.
class MainItemComTest : public MainPanelTest {
public:
    void SetUp() override {
        MainPanelTest::SetUp();
        SetLevel(3);
        DataContral::EvolveSystem()->CleanData();
        ReadyBridge();
    }
    MainPanel* OpenWith(float coins) {
        // SetCoins writes straight into the profile and tells no card, so it comes before the
        // opening.
        SetCoins(coins);
        MainPanel* panel = Open();
        Frames(2);
        return panel;
    }
    static bool ADShown(const BaseItemCom* item) { return item->ADButtonBtn && item->ADButtonBtn->gameObject()->activeInHierarchy(); }
    static bool Shown(const eng::Component* part) { return part && part->gameObject()->activeInHierarchy(); }
    // Index 0 is the size item, 1 the time item and 2 the experience item, in the same order as
    // the cards.
    static BaseItemModel& Model(int index) { return *DataContral::EvolveSystem()->ItemModels[static_cast<std::size_t>(index)]; }
};

TEST_F(MainItemComTest, AnItemAtItsMaximumShowsMaxAndOffersNothing) {
    BaseItemModel& time = Model(1);
    time.set_LV(time.MaxLv());
    MainPanel* panel = OpenWith(0.0f);
    MainItemCom* item = Item(panel, 1);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(Shown(item->MaxTmp.get()));
    EXPECT_EQ(item->MaxTmp->text(), "Max");
    EXPECT_FALSE(Shown(item->ConsumeTmp.get()));
    EXPECT_FALSE(ADShown(item)) << "not even with no coins";
    EXPECT_FALSE(item->Btn->interactable());
    SetCoins(1e9f);
    // SetCurrency adds its amount: 0 keeps the balance and only makes the cards look at it again.
    World().SetCurrency(CurrencyType::Coin, 0.0f);
    EXPECT_FALSE(item->Btn->interactable()) << "nor with plenty";
    EXPECT_EQ(item->LvTmp->text(), "Lv." + std::to_string(time.LocalLV() + 1));
}

TEST_F(MainItemComTest, TooFewCoinsOfferTheVideoWhichGivesAFreeLevelAndThenStaysAwayThirtySeconds) {
    BaseItemModel& time = Model(1);
    // One coin short of the price, the closest balance that must still refuse the level-up.
    MainPanel* panel = OpenWith(time.Consume() - 1.0f);
    MainItemCom* item = Item(panel, 1);
    EXPECT_FALSE(item->Btn->interactable());
    EXPECT_TRUE(ADShown(item)) << "at once";
    EXPECT_EQ(item->ConsumeTmp->text(), GameExtension::ToNumString(time.Consume(), 0));

    const int lv = time.LV();
    const float coins = Coins();
    Click(item->ADButtonBtn.get());
    WatchVideo();
    EXPECT_EQ(time.LV(), lv + 1);
    EXPECT_FLOAT_EQ(Coins(), coins) << "a free level";
    EXPECT_FALSE(ADShown(item));
    World().SetCurrency(CurrencyType::Coin, 0.0f);  // any currency change re-checks the buttons
    Run(28.0);
    EXPECT_FALSE(ADShown(item)) << "still too few coins, but within 30 s of the video";
    // No currency changes during this run, so the card has to bring the video back by itself once
    // the time is over.
    Run(2.0);
    EXPECT_TRUE(ADShown(item));

    // Enough coins take the video away and turn the level-up on.
    World().SetCurrency(CurrencyType::Coin, time.Consume());
    // The balance was the old price less one; adding the new level's price covers that level.
    EXPECT_FALSE(ADShown(item));
    EXPECT_TRUE(item->Btn->interactable());
}

TEST_F(MainItemComTest, TheSizeItemOffersItsVideoOnlyBelowLevelThree) {
    BaseItemModel& size = Model(0);
    // Levels 0, 1 and 2 offer the video and 3 does not. The MaxLv bound keeps out a maxed item,
    // which hides the video for another reason.
    for (int lv = 0; lv <= 3 && lv < size.MaxLv(); ++lv) {
        SCOPED_TRACE("level " + std::to_string(lv));
        size.set_LV(lv);
        MainPanel* panel = OpenWith(0.0f);
        EXPECT_EQ(ADShown(Item(panel, 0)), lv < 3);
        EXPECT_TRUE(ADShown(Item(panel, 2))) << "the experience item offers it whatever its level";
        // The next pass sets another level on the model, so it needs a newly opened screen to show
        // it.
        ui->Close<MainPanel>(true);
        Frames(1);
    }
}

TEST_F(MainItemComTest, EachPaidLevelUpChargesThePriceAndSendsUpgradeWithTheNewLevel) {
    BaseItemModel& exp = Model(2);
    const float price = exp.Consume();
    MainPanel* panel = OpenWith(price + 5.0f);
    MainItemCom* item = Item(panel, 2);
    ASSERT_TRUE(item->Btn->interactable());
    Click(item);
    EXPECT_EQ(exp.LV(), 1);
    EXPECT_FLOAT_EQ(Coins(), 5.0f);
    EXPECT_EQ(item->LvTmp->text(), "Lv." + std::to_string(exp.LocalLV() + 1));
    // Asserted rather than expected, because back() on an empty log is undefined.
    ASSERT_EQ(Sent("upgrade"), 1);
    const AnalyticsEvent& e = SDKManager::Inst->Analytics().Recent().back();
    EXPECT_EQ(e.name, "upgrade");
    EXPECT_EQ(e.params, (EventParams{{"number4", "1"}, {"type", "exp"}}));

    // A paid level the balance cannot cover does nothing (no free level by the back door).
    item->AddLV(true);
    // Only 5 coins are left after the first purchase, so neither the level nor the event count may
    // move.
    EXPECT_EQ(exp.LV(), 1);
    EXPECT_EQ(Sent("upgrade"), 1);
}

TEST_F(MainItemComTest, HoldingTheButtonLevelsUpUntilTheCoinsRunOut) {
    BaseItemModel& time = Model(1);
    // The hold has to stop at level 5 for lack of coins, so the item's maximum must lie beyond
    // that.
    ASSERT_GE(time.MaxLv(), 6);
    float fiveLevels = 0.0f;
    // Adds the prices at levels 0 to 4, since each level has its own price.
    for (int lv = 0; lv < 5; ++lv) fiveLevels += time.GetConsume(lv);
    MainPanel* panel = OpenWith(fiveLevels);
    MainItemCom* item = Item(panel, 1);
    Down(Center(item));
    Run(2.1);
    EXPECT_EQ(time.LV(), 0) << "no repeat before 2.15 s";
    Run(3.0);
    // The pointer leaves the card before it is released, so the release is not a click and the
    // five levels come from holding alone.
    MoveTo({5.0f, 5.0f});
    Up({5.0f, 5.0f});
    EXPECT_EQ(time.LV(), 5);
    // Five float prices are taken off one by one, so a tiny remainder is allowed.
    EXPECT_NEAR(Coins(), 0.0f, 1e-3f);
    EXPECT_FALSE(item->Btn->interactable());
    EXPECT_EQ(Sent("upgrade"), 5);
}

}  // namespace
