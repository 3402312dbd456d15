/*
 * Plays the card draw from opening the screen to the next set: three closed cards, bought one at a
 * time for 100, 150 and 200 diamonds, each shown by a running light and a result panel. The model
 * settles an opening at the click, and the animation shows it afterwards. The tests therefore note
 * the closed cards before the click, compare them right after it to learn the winner, and only
 * then run frames. Closing the result lets the screen go on, and after the last card it draws a
 * new set.
 */
#include "ExtractCardsFixture.h"

#include "core/Events.h"
#include "core/EvtDispatcher.h"
#include "ui/ADButton.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

class ExtractCardsPanelTest : public CardsTest {
public:
    // The position in the set, which is also the index into CurrentSelectEquip and CurrentCardNum.
    static CardItem* Slot(const ExtractCardsPanel* p, int i) { return p->CardItems[static_cast<std::size_t>(i)].get(); }
    // The light children shown now.
    static std::vector<int> Lights(const ExtractCardsPanel* p) {
        std::vector<int> on;
        for (int i = 0; i < p->LightTra->childCount(); ++i) {
            if (p->LightTra->GetChild(i)->gameObject()->activeSelf()) on.push_back(i);
        }
        return on;
    }
    // Frames until the result panel opens; the light's positions step by step on the way.
    std::vector<int> RunLight(const ExtractCardsPanel* p) {
        std::vector<int> steps;
        // The frame limit ends the wait when no result appears, so the caller's checks fail
        // instead of the test hanging.
        for (int f = 0; f < 120 * 40 && !ui->Get<NewCardPanel>(); ++f) {
            const std::vector<int> on = Lights(p);
            // At rest all the lights are on, so frames with more than one lit are skipped. A card
            // stays lit for several frames and is noted once, when the light moves to it.
            if (on.size() == 1 && (steps.empty() || steps.back() != on[0])) steps.push_back(on[0]);
            Frames(1);
        }
        return steps;
    }
    // The one of the cards closed before that is open now.
    static int Opened(const std::vector<int>& before) {
        // Compares the set before the click with the set now; -1 means that nothing was opened.
        const std::vector<int> after = Closed();
        for (int i : before) {
            if (std::find(after.begin(), after.end(), i) == after.end()) return i;
        }
        return -1;
    }
    // A failed assertion leaves this helper but not the test that called it.
    void CloseResult() {
        NewCardPanel* result = ui->Get<NewCardPanel>();
        ASSERT_NE(result, nullptr);
        Click(result->CloseBtn.get());
        ASSERT_EQ(ui->Get<NewCardPanel>(), nullptr);
    }
};

TEST_F(ExtractCardsPanelTest, TheFirstSetStartsWithTheFirstPieceOfTheFirstPoolAndShowsEveryCard) {
    ExtractCardsPanel* p = OpenCards();
    ASSERT_NE(p, nullptr);
    const auto& set = Equip().CurrentSelectEquip();
    ASSERT_EQ(set.size(), 3u);
    EXPECT_EQ(set[0], Equip().ItemPool.at(0).front());
    for (int i = 0; i < 3; ++i) {
        CardItem* card = Slot(p, i);
        EXPECT_TRUE(card->gameObject()->activeInHierarchy());
        EXPECT_EQ(card->Model, set[static_cast<std::size_t>(i)]);
        EXPECT_EQ(TextOf(card, "CardNum"), "x " + std::to_string(Equip().CurrentCardNum()[static_cast<std::size_t>(i)]));
        // A new save owns no piece, so the cards are marked new and have no progress to show; the
        // check belongs to opened cards.
        EXPECT_TRUE(Shown(card, "New"));
        EXPECT_FALSE(Shown(card, "Progress"));
        EXPECT_FALSE(Shown(card, "Check"));
    }
    EXPECT_EQ(Lights(p), (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(Shown(p, "Root/Curtains"));
    // The full 60 seconds, as none have been counted yet.
    EXPECT_EQ(TextOf(p, "Root/RefreshTime"), "01分00秒");
    EXPECT_EQ(TextOf(p, "Root/Btns/FreeDiamond/FreeNum"), "+150");
    EXPECT_EQ(TextOf(p, "Root/Btns/FreeDiamond/NumScale"), "10 / 10");
}

TEST_F(ExtractCardsPanelTest, EachOpeningPaysTheNextPriceAndSettlesTheWinnerAtOnce) {
    // Enough for the whole set: 100 + 150 + 200 = 450.
    SetDiamonds(1000);
    ExtractCardsPanel* p = OpenCards();
    ASSERT_NE(p, nullptr);
    struct Step {
        int price;
        bool loseShown;
    };
    float diamonds = Diamonds();
    // The price depends on how many cards of this set are open, and discarding is offered once the
    // first one is.
    for (const Step& s : {Step{100, false}, Step{150, true}, Step{200, true}}) {
        SCOPED_TRACE(s.price);
        ASSERT_TRUE(Shown(p, "Root/Btns/Open"));
        EXPECT_EQ(TextOf(p, "Root/Btns/Open/Num"), std::to_string(s.price));
        EXPECT_EQ(Shown(p, "Root/Btns/Lose"), s.loseShown);
        const std::vector<int> before = Closed();
        // A copy, because the opening sets the winner's count to 0 and the old number is needed to
        // check how many cards the piece gained.
        const std::vector<int> counts = Equip().CurrentCardNum();
        const int cards = TotalCards();
        Click(p->OpenBtn.get());
        // Paid, chosen, marked and counted onto the piece before anything is shown.
        EXPECT_FLOAT_EQ(Diamonds(), diamonds - static_cast<float>(s.price));
        diamonds = Diamonds();
        ASSERT_EQ(Closed().size(), before.size() - 1);
        const int won = Opened(before);
        ASSERT_GE(won, 0);
        EXPECT_EQ(TotalCards(), cards + counts[static_cast<std::size_t>(won)]);
        // The clock is held for the whole opening and runs again when the result is closed.
        EXPECT_TRUE(Equip().IsTimePause);
        EXPECT_FALSE(Shown(p, "Root/Btns"));
        RunLight(p);
        // The third result stays open here, so that GainTime can be read before the close that
        // draws the next set.
        if (s.price < 200) {
            CloseResult();
            EXPECT_FALSE(Equip().IsTimePause);
            EXPECT_TRUE(Shown(Slot(p, won), "Check"));
        }
    }
    // The last card opened: closing the result draws a new set behind the curtains.
    const int gain = Equip().Info->GainTime;
    CloseResult();
    EXPECT_GT(Equip().Info->GainTime, gain);
    EXPECT_EQ(Closed().size(), 3u);
    EXPECT_TRUE(Shown(p, "Root/Curtains"));
    Run(ExtractCardsPanel::kCurtainSeconds + 0.05);
    EXPECT_FALSE(Shown(p, "Root/Curtains"));
    // A new set starts again at the first price.
    EXPECT_EQ(TextOf(p, "Root/Btns/Open/Num"), "100");
    EXPECT_FALSE(Equip().IsTimePause);
}

TEST_F(ExtractCardsPanelTest, TheLightRunsFifteenRoundsAndLandsOnTheWinner) {
    SetDiamonds(1000);
    ExtractCardsPanel* p = OpenCards();
    ASSERT_NE(p, nullptr);
    const std::vector<int> before = Closed();
    Click(p->OpenBtn.get());
    const int won = Opened(before);
    const std::vector<int> steps = RunLight(p);
    // The winner's place among the cards still closed, which is what the light runs over, and not
    // its position in the set.
    const int w = static_cast<int>(std::find(before.begin(), before.end(), won) - before.begin());
    // Fifteen full rounds over three cards, then on to the winner: 46 steps if it is the first
    // closed card, 48 if it is the third.
    EXPECT_EQ(static_cast<int>(steps.size()), 15 * 3 + w + 1);
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back(), won);
    // The light takes the closed cards in order and starts over after the last, with no card
    // skipped or repeated.
    for (std::size_t k = 0; k < steps.size(); ++k) EXPECT_EQ(steps[k], before[k % before.size()]) << k;
}

TEST_F(ExtractCardsPanelTest, TheLightSpeedsUpToAFloorAndSlowsOverTheLastSixSteps) {
    // 15 * 3 + 2 + 1 = 48: three closed cards, with the winner at place 2.
    const int n = ExtractCardsPanel::LightSteps(3, 2);
    EXPECT_EQ(n, 48);
    float t = ExtractCardsPanel::kLightStart;
    std::vector<float> waits;
    // Each wait is worked out from the one before, so the result has to be fed back in.
    for (int k = 0; k < n; ++k) waits.push_back(t = ExtractCardsPanel::NextLightInterval(t, k, n));
    EXPECT_FLOAT_EQ(waits[0], 0.19f);
    // The wait shrinks by 0.01 s a step: 0.19 less 13 * 0.01 is 0.06, and one step later it
    // reaches 0.05. Repeated subtraction gathers rounding errors, hence the tolerance.
    EXPECT_NEAR(waits[13], 0.06f, 1e-5f);
    for (int k = 14; k <= 41; ++k) EXPECT_NEAR(waits[static_cast<std::size_t>(k)], 0.05f, 1e-5f) << k;  // the floor
    // Steps 42 to 47. From the floor of 0.05 the wait grows by 0.05 a step, and the sixth would be
    // 0.35 but is held at 0.3.
    const std::vector<float> last(waits.end() - 6, waits.end());
    const std::vector<float> slowing{0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.3f};  // to the ceiling
    for (std::size_t i = 0; i < last.size(); ++i) EXPECT_NEAR(last[i], slowing[i], 1e-5f) << i;
}

TEST_F(ExtractCardsPanelTest, ALoneCardSkipsTheLightAndItsCardsCountDown) {
    SetDiamonds(1000);
    ExtractCardsPanel* p = OpenCards();
    ASSERT_NE(p, nullptr);
    // Opens two cards on the model alone, without payment or animation, which leaves the middle
    // one closed. The screen is then closed and opened again to show that state.
    Equip().GetSelectEquipCards(0);
    Equip().GetSelectEquipCards(2);
    ui->Close<ExtractCardsPanel>(true);
    Frames(1);
    Click(main->Bottom->ShopBtn.get());
    Run(ExtractCardsPanel::kCurtainSeconds + 0.05);
    p = ui->Get<ExtractCardsPanel>();
    ASSERT_NE(p, nullptr);
    // Reopened, the opened cards show greyed and checked; the price follows the openings made.
    EXPECT_TRUE(Shown(Slot(p, 0), "Check"));
    EXPECT_TRUE(Shown(Slot(p, 2), "Check"));
    EXPECT_EQ(TextOf(p, "Root/Btns/Open/Num"), "200");
    const int count = Equip().CurrentCardNum()[1];
    Click(p->OpenBtn.get());
    EXPECT_TRUE(Lights(p).size() <= 1u);
    // Stops 0.02 s before the pause ends, when the count must still be whole.
    Run(ExtractCardsPanel::kLastCardPause - 0.02);
    EXPECT_EQ(TextOf(Slot(p, 1), "CardNum"), "x " + std::to_string(count));
    // Counting down one card every 0.05 s.
    Run(0.02 + CardItem::kCardInterval * 3.5);
    const std::string counting = TextOf(Slot(p, 1), "CardNum");
    EXPECT_EQ(counting, "x " + std::to_string(count - 3));
    // Runs the rest of the countdown and the pause after it, but stops 0.05 s early: the result
    // must not be there yet, and the next 0.1 s has to bring it.
    Run(CardItem::RewardSeconds(count) - CardItem::kCardInterval * 3.5 + ExtractCardsPanel::kRewardPause - 0.05);
    EXPECT_EQ(ui->Get<NewCardPanel>(), nullptr);
    Run(0.1);
    NewCardPanel* result = ui->Get<NewCardPanel>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(TextOf(Slot(p, 1), "CardNum"), "x 0");
}

TEST_F(ExtractCardsPanelTest, TheResultShowsThePieceInItsGradesColours) {
    SetDiamonds(1000);
    ExtractCardsPanel* p = OpenCards();
    ASSERT_NE(p, nullptr);
    Click(p->OpenBtn.get());
    RunLight(p);
    NewCardPanel* result = ui->Get<NewCardPanel>();
    ASSERT_NE(result, nullptr);
    const EquipItemModel* piece = result->CurrentCardItem->Model;
    ASSERT_NE(piece, nullptr);
    eng::Transform* list = result->ListTra.get();
    ASSERT_EQ(list->childCount(), 2);  // the hidden entry and its copy
    eng::Transform* entry = list->GetChild(1);
    EXPECT_FALSE(list->GetChild(0)->gameObject()->activeSelf());
    const int grade = static_cast<int>(piece->Grade());
    // In both groups the grade is the index of the one child that is on, so the children must keep
    // the order of the grades.
    for (const char* group : {"ShowInfo/BackGroundList", "ShowInfo/Type/TypeColorList"}) {
        eng::Transform* g = At(entry->gameObject()->GetComponent<eng::RectTransform>(), group);
        ASSERT_NE(g, nullptr);
        for (int i = 0; i < g->childCount(); ++i) EXPECT_EQ(g->GetChild(i)->gameObject()->activeSelf(), i == grade) << group << i;
    }
    EXPECT_EQ(TextOf(entry->gameObject()->GetComponent<eng::RectTransform>(), "ShowInfo/Num"),
              "x " + std::to_string(result->CurrentCardItem->Num));
    // The dimmer closes it like the button, and the screen goes on.
    Tap(glm::vec2(60.0f, 60.0f));
    EXPECT_EQ(ui->Get<NewCardPanel>(), nullptr);
    EXPECT_TRUE(Shown(p, "Root/Btns"));
    // One card of the set is open, so the screen returns with the second price.
    EXPECT_EQ(TextOf(p, "Root/Btns/Open/Num"), "150");
}

TEST_F(ExtractCardsPanelTest, OpeningNeedsTheDiamonds) {
    // One diamond short of the first price.
    SetDiamonds(99);
    ExtractCardsPanel* p = OpenCards();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->OpenBtn->Btn->interactable());
    // A click on the disabled button must neither open a card nor take diamonds.
    Click(p->OpenBtn.get());
    EXPECT_EQ(Closed().size(), 3u);
    EXPECT_FLOAT_EQ(Diamonds(), 99.0f);
    SetDiamonds(100);
    // SetDiamonds writes the save data directly, so the button has to be told to look again.
    p->OpenBtn->Refresh();
    EXPECT_TRUE(p->OpenBtn->Btn->interactable());
}

TEST_F(ExtractCardsPanelTest, DiscardingAndTheCountdownDrawANewSet) {
    SetDiamonds(1000);
    ExtractCardsPanel* p = OpenCards();
    ASSERT_NE(p, nullptr);
    // One card has to be opened first, as discarding is not offered on an untouched set.
    Click(p->OpenBtn.get());
    RunLight(p);
    CloseResult();
    ASSERT_TRUE(Shown(p, "Root/Btns/Lose"));
    Click(p->LoseBtn.get());
    EXPECT_EQ(Closed().size(), 3u);
    // Discarding also starts the countdown afresh.
    EXPECT_EQ(Equip().Info->SleepTime, 0);
    Run(ExtractCardsPanel::kCurtainSeconds + 0.05);
    EXPECT_EQ(TextOf(p, "Root/Btns/Open/Num"), "100");
    EXPECT_FALSE(Shown(p, "Root/Btns/Lose"));
    // The countdown: 60 less the seconds counted, a new set at 0.
    Equip().Info->SleepTime = 58;
    Frames(1);
    // 60 - 58 = 2; below a minute the minutes are left out.
    EXPECT_EQ(TextOf(p, "Root/RefreshTime"), "02秒");
    const int gain = Equip().Info->GainTime;
    Equip().Info->SleepTime = 60;
    // A single frame at 60 is enough to draw the set and set the counter back to 0.
    Frames(1);
    EXPECT_GT(Equip().Info->GainTime, gain);
    EXPECT_EQ(Equip().Info->SleepTime, 0);
    EXPECT_TRUE(Shown(p, "Root/Curtains"));
}

TEST_F(ExtractCardsPanelTest, LeavingDuringAnOpeningKeepsTheCardsAndFreesTheClock) {
    SetDiamonds(1000);
    ExtractCardsPanel* p = OpenCards();
    ASSERT_NE(p, nullptr);
    const int cards = TotalCards();
    Click(p->OpenBtn.get());
    // Leaves while the light is still running: its first 14 waits alone add up to 1.75 s.
    Run(1.0);
    Click(main->Bottom->OtherBtn.get());
    EXPECT_EQ(ui->Get<ExtractCardsPanel>(), nullptr);
    EXPECT_FALSE(Equip().IsTimePause);
    // Far longer than the rest of the animation, so a result still due would have opened, and
    // short of the 60 seconds that would bring a new set.
    Run(20.0);
    EXPECT_EQ(ui->Get<NewCardPanel>(), nullptr);
    // The cards were counted at the click, so leaving early loses nothing; the one opened card
    // stays open.
    EXPECT_GT(TotalCards(), cards);
    EXPECT_EQ(Closed().size(), 2u);
}

TEST_F(ExtractCardsPanelTest, ASetWithNothingClosedIsDrawnAgainWhenTheScreenOpens) {
    Equip().RefreshEquipCards();
    // With all three counts at 0 there is nothing left to buy, so opening the screen has to draw
    // again rather than show an empty offer.
    for (int i = 0; i < 3; ++i) Equip().GetSelectEquipCards(i);
    ExtractCardsPanel* p = OpenCards();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Closed().size(), 3u);
    EXPECT_TRUE(Shown(p, "Root/Btns/Open"));
}

TEST_F(ExtractCardsPanelTest, InATutorialTheFirstCardWinsAndTheCardsAreAnnounced) {
    TutorialShowing tutorial;
    // The hook keeps the address of this local object; the fixture's TearDown clears it before the
    // base tears down.
    ModelHooks::Tutorial = &tutorial;
    int announced = 0;
    // The owner and the number 1 identify the listener, which is how the removal at the end finds
    // it without the callback. The callback writes to a local, so it must be gone before the test
    // returns.
    EvtDispatcher::AddListener(Events::OnCardItemsRefresh, EvtListener(this, 1, [&announced](EvtArgs) { ++announced; }));
    SetDiamonds(1000);
    Equip().Info->CurrentCardNum.clear();  // an empty set: drawn again, the tutorial's fixed one
    Equip().Info->CurrentSelectEquip.clear();
    Equip().GetSomeShard(0);
    ExtractCardsPanel* p = OpenCards();
    ASSERT_NE(p, nullptr);
    std::vector<int> ids;
    for (const EquipItemModel* piece : Equip().CurrentSelectEquip()) ids.push_back(piece->ID());
    EXPECT_EQ(ids, (std::vector<int>{101, 102, 203}));
    EXPECT_EQ(announced, 0);
    // Counted from after the curtains, which OpenCards has already waited for: nothing at 0.9 s,
    // and exactly one announcement by 1.0 s.
    Run(0.9);
    EXPECT_EQ(announced, 0);
    Run(0.1);
    EXPECT_EQ(announced, 1);
    // The first card still closed wins, so position 0 goes first and then position 1. A count of 0
    // right after the click shows that the choice was made before the light ran.
    for (int expected : {0, 1}) {
        Click(p->OpenBtn.get());
        EXPECT_EQ(Equip().CurrentCardNum()[static_cast<std::size_t>(expected)], 0);
        RunLight(p);
        CloseResult();
    }
    EvtDispatcher::RemoveListener(Events::OnCardItemsRefresh, EvtListener(this, 1, nullptr));
}

TEST_F(ExtractCardsPanelTest, FreeDiamondsForAVideoWhileFreeUsesRemain) {
    ReadyBridge();
    SetDiamonds(0);
    ExtractCardsPanel* p = OpenCards();
    ASSERT_NE(p, nullptr);
    Click(p->FreeDiamondBtn.get());
    WatchVideo();
    Run(1.5);  // the icons' flight
    EXPECT_FLOAT_EQ(Diamonds(), 150.0f);
    EXPECT_EQ(Equip().Info->FreeUseNum, 1);
    EXPECT_EQ(TextOf(p, "Root/Btns/FreeDiamond/NumScale"), "9 / 10");
    EXPECT_FALSE(Shown(p, "Root/Btns/FreeDiamond/Base/ADHide"));
    // From 0 diamonds the video brings 150, which covers the first price of 100.
    EXPECT_TRUE(p->OpenBtn->Btn->interactable());
    // None left today: the button is covered and pays nothing.
    Equip().Info->FreeUseNum = 10;
    // Opened again so that the screen reads the changed count: 10 - 10 = 0 uses left.
    ui->Close<ExtractCardsPanel>(true);
    p = OpenCards();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(TextOf(p, "Root/Btns/FreeDiamond/NumScale"), "0 / 10");
    EXPECT_TRUE(Shown(p, "Root/Btns/FreeDiamond/Base/ADHide"));
    // Calls the handler directly, past the cover, to show that the handler itself refuses once the
    // uses are gone.
    p->FreeDiamondBtnCB();
    WatchVideo();
    Run(1.5);
    EXPECT_FLOAT_EQ(Diamonds(), 150.0f);
    EXPECT_EQ(Equip().Info->FreeUseNum, 10);
}

}  // namespace
