/*
 * Exercises the button bar at the bottom of the main screen: its locks, the screens its buttons
 * open, and the announcements that lift the locks. A click changes the open screen at once, while
 * the button's size takes kSwitchSeconds to follow, so tests check the panel right after a click
 * and the look only after running that long. ShowNew starts a timed chain in which the shop's
 * announcement ends, its lock goes, and the equipment button's announcement follows after
 * kChainDelay.
 */
#include "ExtractCardsFixture.h"

#include "model/MemorySaveStore.h"
#include "present/ShowContral.h"
#include "ui/screens/EquipPanel.h"
#include "ui/screens/TipPanel.h"
#include "ui/screens/UnlockNewPanel.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

class BottomRootTest : public CardsTest {
public:
    // Reads the lock's own flag and not its visibility in the hierarchy, so the answer still means
    // something when the whole bar is hidden during a game.
    static bool LockShown(const eng::Button* b) { return At(b, "Lock")->gameObject()->activeSelf(); }
    static eng::Color Background(const eng::Button* b) { return At<eng::Image>(b, "BackGround")->color(); }
    static glm::vec2 Size(const eng::Button* b) { return dynamic_cast<const eng::RectTransform*>(b->transform())->sizeDelta(); }
    static float IconY(const eng::Button* b) { return At(b, "Show/Icon")->localPosition().y; }
    // The flag as the store holds it.
    static bool StoredEquipTutorial() { return DataContral::Load<PlayerInfo>()->ShowEquipTutorial; }
};

// Without Unlock, the equipment and shop buttons are locked and the other three are not. The look
// and the click are both checked, since a locked button still takes the click and answers it with
// the notice.
TEST_F(BottomRootTest, LockedButtonsShowTheNoticeAndOpenNothing) {
    BottomRoot* bar = Bar();
    ASSERT_NE(bar, nullptr);
    for (eng::Button* b : {bar->EquipBtn.get(), bar->ShopBtn.get()}) {
        EXPECT_TRUE(LockShown(b));
        EXPECT_EQ(Background(b), bar->Hide);
    }
    for (eng::Button* b : {bar->OtherBtn.get(), bar->LevelBtn.get(), bar->EvolutionBtn.get()}) {
        EXPECT_FALSE(LockShown(b));
        EXPECT_EQ(Background(b), bar->Normal);
    }
    for (eng::Button* b : {bar->ShopBtn.get(), bar->EquipBtn.get()}) {
        Click(b);
        TipPanel* tip = ui->Get<TipPanel>();
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->InfoTmp->text(), "通过第二个节点后开启");
        EXPECT_EQ(ui->Get<ExtractCardsPanel>(), nullptr);
        // Waits until the notice has run out, so that the one found after the next click belongs
        // to that button and not to this one.
        Run(TipPanel::kShowSeconds + 0.1);
    }
}

// Follows one button from idle through highlighted and back. An idle button is 200 by 256 and a
// highlighted one 320 by 320; only the width is multiplied by WidthScale.
TEST_F(BottomRootTest, ShopOpensTheCardDrawBetweenTheMainScreenAndTheBar) {
    Unlock();
    BottomRoot* bar = Bar();
    eng::Button* shop = bar->ShopBtn.get();
    const glm::vec2 idle = Size(shop);
    EXPECT_EQ(idle, glm::vec2(200.0f * ui->WidthScale, 256.0f));
    Click(shop);
    auto* cards = ui->Get<ExtractCardsPanel>();
    ASSERT_NE(cards, nullptr);
    EXPECT_EQ(bar->CurrentPanel.get(), cards);
    // With the main screen on layer n, the card draw lies on n + 1 and the bar on n + 2. This
    // order keeps the bar's buttons in reach while a screen is open.
    EXPECT_EQ(cards->GetCurrentSortLayer(), main->GetCurrentSortLayer() + 1);
    EXPECT_EQ(bar->gameObject()->GetComponent<eng::Canvas>()->sortingOrder(), main->GetCurrentSortLayer() + 2);
    // Halfway through, the height must lie strictly between 256 and 320, which shows that the
    // button grows over time and does not jump.
    Run(BottomRoot::kSwitchSeconds / 2);
    const glm::vec2 half = Size(shop);
    EXPECT_GT(half.y, 256.0f);
    EXPECT_LT(half.y, 320.0f);
    Run(BottomRoot::kSwitchSeconds);
    EXPECT_EQ(Size(shop), glm::vec2(320.0f * ui->WidthScale, 320.0f));
    EXPECT_EQ(Background(shop), bar->Show);
    EXPECT_FLOAT_EQ(IconY(shop), BottomRoot::kShowIconY);
    // The bar takes the pointer above the open screen: the highlighted button again goes home.
    Click(shop);
    Run(BottomRoot::kSwitchSeconds + 0.05);
    EXPECT_EQ(ui->Get<ExtractCardsPanel>(), nullptr);
    EXPECT_TRUE(ui->ChackIsMainPanel());
    EXPECT_EQ(Size(shop), idle);
    EXPECT_EQ(Background(shop), bar->Normal);
    EXPECT_FLOAT_EQ(IconY(shop), BottomRoot::kIconY);
}

// Going straight from one screen to another must close the first, open the second and move the
// highlight, without passing through the main screen in between.
TEST_F(BottomRootTest, SwitchingScreensShrinksOneButtonAndGrowsTheOther) {
    ShowContral::Create();  // the equipment screen dresses the showcase's character
    Unlock();
    BottomRoot* bar = Bar();
    Click(bar->ShopBtn.get());
    Run(BottomRoot::kSwitchSeconds + 0.05);
    Click(bar->EquipBtn.get());
    EXPECT_EQ(ui->Get<ExtractCardsPanel>(), nullptr);
    auto* equip = ui->Get<EquipPanel>();
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(bar->CurrentBtn.get(), bar->EquipBtn.get());
    Run(BottomRoot::kSwitchSeconds + 0.05);
    EXPECT_EQ(Size(bar->ShopBtn.get()), glm::vec2(200.0f * ui->WidthScale, 256.0f));
    EXPECT_EQ(Background(bar->ShopBtn.get()), bar->Normal);
    EXPECT_EQ(Size(bar->EquipBtn.get()), glm::vec2(320.0f * ui->WidthScale, 320.0f));
    EXPECT_EQ(Background(bar->EquipBtn.get()), bar->Show);
    // The row stays side by side on the bar.
    float lastRight = -1e9f;
    // Listed in their order from left to right. Each centre must lie further right than the one
    // before, and all must stay within the 1080 pixels of the screen's width, even with one button
    // widened.
    for (eng::Button* b : {bar->OtherBtn.get(), bar->EquipBtn.get(), bar->LevelBtn.get(), bar->EvolutionBtn.get(), bar->ShopBtn.get()}) {
        const glm::vec2 c = Center(b);
        EXPECT_GT(c.x, lastRight);
        lastRight = c.x;
        EXPECT_GE(c.x, 0.0f);
        EXPECT_LE(c.x, 1080.0f);
    }
}

// These three buttons open no screen of their own, so pressing one only closes what is open and
// leaves no button current. The shop is opened again in each round to give the press something to
// close.
TEST_F(BottomRootTest, ButtonsWithoutAScreenGoBackToTheMainScreen) {
    Unlock();
    BottomRoot* bar = Bar();
    for (eng::Button* home : {bar->OtherBtn.get(), bar->LevelBtn.get(), bar->EvolutionBtn.get()}) {
        Click(bar->ShopBtn.get());
        ASSERT_NE(ui->Get<ExtractCardsPanel>(), nullptr);
        Click(home);
        EXPECT_EQ(ui->Get<ExtractCardsPanel>(), nullptr);
        EXPECT_EQ(bar->CurrentBtn.get(), nullptr);
        Run(BottomRoot::kSwitchSeconds + 0.05);
        EXPECT_EQ(Size(bar->ShopBtn.get()).y, 256.0f);
    }
}

// Walks the chain that ShowNew(4) starts, with index 4 being the shop. Each announcement borrows
// the name from its button, and the shop's also the icon; a lock goes only when its own
// announcement has ended.
TEST_F(BottomRootTest, TheShopAnnouncementUnlocksShopThenAnnouncesEquip) {
    BottomRoot* bar = Bar();
    bar->ShowNew(4);
    auto* shopNews = ui->Get<UnlockNewPanel>();
    ASSERT_NE(shopNews, nullptr);
    EXPECT_EQ(shopNews->NameTmp->text(), TextOf(bar->ShopBtn.get(), "Show/Name"));
    EXPECT_EQ(shopNews->IconImg->sprite(), At<eng::Image>(bar->ShopBtn.get(), "Show/Icon")->sprite());
    Run(UnlockNewPanel::kSeconds + 0.05);
    EXPECT_FALSE(LockShown(bar->ShopBtn.get()));
    EXPECT_EQ(Background(bar->ShopBtn.get()), bar->Normal);
    // Equipment stays locked here, because its lock waits for its own announcement.
    EXPECT_TRUE(LockShown(bar->EquipBtn.get()));
    EXPECT_EQ(ui->Get<UnlockNewPanel>(), nullptr);
    // The delay counts from the end of the first announcement. The 0.05 s already run past that
    // end puts this check just after the second one has opened.
    Run(BottomRoot::kChainDelay);
    auto* equipNews = ui->Get<UnlockNewPanel>();
    ASSERT_NE(equipNews, nullptr);
    EXPECT_EQ(equipNews->NameTmp->text(), TextOf(bar->EquipBtn.get(), "Show/Name"));
    Run(UnlockNewPanel::kSeconds + 0.05);
    EXPECT_FALSE(LockShown(bar->EquipBtn.get()));
    Run(2.0);
    EXPECT_EQ(ui->Get<UnlockNewPanel>(), nullptr);  // Equip's chains nothing
    // Indices without a button announce nothing.
    for (int index : {2, 3, 5, -1}) {
        bar->ShowNew(index);
        EXPECT_EQ(ui->Get<UnlockNewPanel>(), nullptr) << index;
    }
}

// Opening the main screen lifts the lock when the level is 3 or higher, the flag is still set and
// no first game starts with the screen. Levels 1 and 2 fail the first condition, and the third
// case fails the last.
TEST_F(BottomRootTest, TheFirstMainScreenFromTheThirdLevelLiftsTheLockOnceWithTheAnnouncements) {
    struct Case {
        int level;
        bool tutorialGame;  // the first game starts as the screen opens
        bool lifts;
    };
    // The flag is read back through the store to prove that it was saved, so the test needs a
    // store that keeps its values in memory.
    DataContral::Store = std::make_shared<MemorySaveStore>();
    for (const Case& c : {Case{1, false, false}, Case{2, false, false}, Case{3, true, false}, Case{3, false, true},
                          Case{6, false, true}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " tutorial game " << c.tutorialGame);
        // A case that lifts the lock clears this flag, so it is set again for each case to start
        // from the same state.
        DataContral::playerData->ShowEquipTutorial = true;
        DataContral::playerData->ShowNewTutorial = c.tutorialGame;
        SetLevel(c.level);
        MainPanel* panel = Open();
        BottomRoot* bar = panel->Bottom.get();
        EXPECT_EQ(DataContral::playerData->ShowEquipTutorial, !c.lifts);
        EXPECT_EQ(StoredEquipTutorial(), !c.lifts);  // saved at once
        auto* news = ui->Get<UnlockNewPanel>();
        EXPECT_EQ(news != nullptr, c.lifts);
        if (news) {
            EXPECT_EQ(news->NameTmp->text(), TextOf(bar->ShopBtn.get(), "Show/Name"));
        }
        // In the tutorial case a game has started over the main screen; its HUD is closed before
        // the locks are judged.
        ui->Close<GamePanel>(true);
        // Covers both announcements and the delay between them, with 0.2 s to spare, so the locks
        // are in their final state afterwards.
        Run(2 * UnlockNewPanel::kSeconds + BottomRoot::kChainDelay + 0.2);
        EXPECT_EQ(LockShown(bar->ShopBtn.get()), !c.lifts);
        EXPECT_EQ(LockShown(bar->EquipBtn.get()), !c.lifts);
        // Lifted, a press opens the card draw; locked, it shows the notice.
        if (!c.tutorialGame) {
            Click(bar->ShopBtn.get());
            EXPECT_EQ(ui->Get<ExtractCardsPanel>() != nullptr, c.lifts);
            EXPECT_EQ(ui->Get<TipPanel>() != nullptr, !c.lifts);
        }
        // Whichever panel this case opened is closed, so that the next case finds none of them
        // already there.
        ui->Close<ExtractCardsPanel>(true);
        ui->Close<TipPanel>(true);
        ui->Close<MainPanel>(true);
        Frames(2);
    }
    // Once per save: the next visit announces nothing and shows the buttons open.
    DataContral::playerData->ShowNewTutorial = false;
    // Relies on the loop's last case, which left the level at 6 and the flag cleared.
    Open();
    EXPECT_EQ(ui->Get<UnlockNewPanel>(), nullptr);
    EXPECT_FALSE(LockShown(ui->Get<MainPanel>()->Bottom->ShopBtn.get()));
}

// The chained announcement is due while the game is running. It must be dropped, but the unlock it
// would have brought must still happen, or the button would stay locked after the game.
TEST_F(BottomRootTest, TheBarHidesWhenTheGameStartsAndAnnouncesNothingOverIt) {
    BottomRoot* bar = Bar();
    EXPECT_TRUE(bar->gameObject()->activeInHierarchy());
    bar->ShowNew(4);
    // Stops 0.05 s after the first announcement has ended and before the chained one is due.
    Run(UnlockNewPanel::kSeconds + 0.05);
    // Started between the two announcements: Equip unlocks without one.
    main->StartBtnCB();
    EXPECT_FALSE(bar->gameObject()->activeInHierarchy());
    Run(BottomRoot::kChainDelay + 0.1);
    EXPECT_EQ(ui->Get<UnlockNewPanel>(), nullptr);
    EXPECT_FALSE(LockShown(bar->EquipBtn.get()));
}

}  // namespace
