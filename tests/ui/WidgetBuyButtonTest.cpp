/*
 * Checks BaseBuyButton, which shows a price, turns its button on while the player can pay and
 * takes the price on a click. The fixture adds a second click listener that counts purchases, as a
 * screen would, so a test can compare the screen's action with the coins really taken. Changes go
 * through WorldModel::SetCurrency, whose event makes the widget look again.
 */
#include "WidgetFixture.h"

#include "engine/Button.h"
#include "engine/Text.h"
#include "ui/BaseBuyButton.h"

namespace {

class WidgetBuyButtonTest : public WidgetTest {
public:
    void SetUp() override {
        WidgetTest::SetUp();
        world = &LoadWorld();
        eng::GameObject* go = Spawn("Buy", R"({"rect": {"anchor": "center", "size": [300, 120]}, "image": {}, "button": {},
            "children": [{"name": "Num", "text": {"raycastTarget": false}}]})",
                                    [](eng::GameObject& root) { root.AddComponent<BaseBuyButton>(); });
        buy = go->GetComponent<BaseBuyButton>();
        button = go->GetComponent<eng::Button>();
        // The screen's own purchase, bound after the widget woke.
        button->onClick.AddListener([this] { ++purchases; });
        // One frame lets the button settle under the canvas before a test taps it.
        Frames(1);
    }
    float Coins() const { return world->GetCurrency(CurrencyType::Coin); }
    // SetCurrency adds an amount to the balance, so the difference is passed: going from 5000 to
    // 20000 adds 15000.
    void SetCoins(float n) { world->SetCurrency(CurrencyType::Coin, n - Coins()); }

    WorldModel* world = nullptr;
    BaseBuyButton* buy = nullptr;
    eng::Button* button = nullptr;
    int purchases = 0;
};

TEST_F(WidgetBuyButtonTest, OneCoinShortIsOffAndTheCoinThatArrivesTurnsItOn) {
    SetCoins(99);
    buy->SetConsoume(CurrencyType::Coin, 100);
    EXPECT_EQ(buy->NumTmp->text(), "100");
    EXPECT_FALSE(button->interactable());
    Tap(Center(button));
    EXPECT_EQ(purchases, 0);
    EXPECT_FLOAT_EQ(Coins(), 99);

    // Adds one coin, 99 + 1 = 100, so having exactly the price is enough.
    world->SetCurrency(CurrencyType::Coin, 1);  // nothing else is called
    EXPECT_TRUE(button->interactable());

    Tap(Center(button));
    EXPECT_EQ(purchases, 1);
    EXPECT_FLOAT_EQ(Coins(), 0) << "the click takes the price";
    EXPECT_FALSE(button->interactable()) << "and the payment turns it off again";
}

TEST_F(WidgetBuyButtonTest, TheExtraConditionMustHoldAndOnlyItsOwnCurrencyRefreshesIt) {
    SetCoins(5000);
    buy->SetConsoume(CurrencyType::Coin, 12500);
    EXPECT_EQ(buy->NumTmp->text(), "12.5K");
    SetCoins(20000);
    ASSERT_TRUE(button->interactable());

    bool allowed = false;
    // Adding the condition looks at once: the coins suffice, but the condition is false, so the
    // button goes off.
    buy->AddCustomState([&allowed] { return allowed; });
    EXPECT_FALSE(button->interactable());
    allowed = true;
    // The condition is true by now, yet nothing tells the widget so. It finds out at the next
    // change of its own currency, which the single coin below provides.
    world->SetCurrency(CurrencyType::Diamond, 10);
    EXPECT_FALSE(button->interactable()) << "another currency does not refresh it";
    world->SetCurrency(CurrencyType::Coin, 1);
    EXPECT_TRUE(button->interactable());

    // The new price moves the widget to diamonds, 90 of 100, and the condition stays in force. Ten
    // more make 100 and turn it on.
    buy->SetConsoume(CurrencyType::Diamond, 100);
    EXPECT_FALSE(button->interactable()) << "80 + 10 diamonds";
    world->SetCurrency(CurrencyType::Diamond, 10);
    EXPECT_TRUE(button->interactable());
}

TEST_F(WidgetBuyButtonTest, APriceSetWhileTheButtonIsHiddenHoldsWhenItAppears) {
    eng::GameObject* go = Spawn("HiddenBuy", R"({"active": false, "rect": {"anchor": "center", "size": [300, 120]},
        "image": {}, "button": {}, "children": [{"name": "Num", "text": {}}]})",
                                [](eng::GameObject& root) { root.AddComponent<BaseBuyButton>(); });
    auto* hidden = go->GetComponent<BaseBuyButton>();
    SetCoins(50);
    // The widget has not woken yet, so its text and button are not there to update; the price has
    // to be kept for the activation.
    hidden->SetConsoume(CurrencyType::Coin, 100);
    go->SetActive(true);
    ASSERT_TRUE(hidden->NumTmp && hidden->Btn);
    EXPECT_EQ(hidden->NumTmp->text(), "100");
    EXPECT_FALSE(hidden->Btn->interactable()) << "50 coins do not pay 100";
}

TEST_F(WidgetBuyButtonTest, ADestroyedWidgetNoLongerPaysNorFollowsTheCurrency) {
    SetCoins(100);
    buy->SetConsoume(CurrencyType::Coin, 100);
    // Destroys the widget alone; the object, its eng::Button and the screen's listener stay.
    eng::GameObject::Destroy(buy);
    Frames(1);
    EXPECT_EQ(button->onClick.listenerCount(), 1u) << "only the screen's own handler is left";
    // Leaves 50 coins against a price of 100. A widget still listening would turn the button off
    // here.
    world->SetCurrency(CurrencyType::Coin, -50);
    EXPECT_TRUE(button->interactable());
    Tap(Center(button));
    EXPECT_EQ(purchases, 1);
    // The tap still counted as a purchase, but no price was taken.
    EXPECT_FLOAT_EQ(Coins(), 50);
}

}  // namespace
