#include "TutorialFixture.h"

#include "model/ModelHooks.h"
#include "model/SkinModel.h"
#include "ui/screens/NewSkinPanel.h"
#include "ui/screens/SettingPanel.h"

#include <gtest/gtest.h>

// The upgrade tutorial makes sure of 100 coins for the first upgrade; the ad tutorial adds none.
TEST_F(TutorialTest, UpgradeTutorialTopsCoinsUpToPayTheFirstUpgrade) {
    struct Case {
        bool upgrade;
        float before, after;
    };
    for (const Case c : {Case{true, 40, 140}, Case{true, 99, 199}, Case{true, 100, 100}, Case{true, 250, 250},
                         Case{false, 40, 40}}) {
        SCOPED_TRACE(testing::Message() << (c.upgrade ? "upgrade" : "ad") << " tutorial from " << c.before);
        SetCoins(c.before);
        c.upgrade ? TutorialManager::ShowNewTutorial() : TutorialManager::ShowADTutorial();
        EXPECT_FLOAT_EQ(Coins(), c.after);
        // Closed by hand, the sequence ends and the next may start.
        ui->Close<TutorialPanel>(true);
        Frames(1);
        EXPECT_FALSE(TutorialManager::IsShowTutorial());
    }
}

// The main screen of level 1 starts each tutorial once, on the second and the fourth visit.
TEST_F(TutorialTest, MainScreenStartsEachTutorialOnItsVisitOnce) {
    struct Case {
        int playNum;
        bool shown;
    };
    for (const Case c : {Case{2, true}, Case{3, false}, Case{4, true}, Case{5, false}}) {
        SCOPED_TRACE(testing::Message() << "PlayNum " << c.playNum);
        World().Info->PlayNum = c.playNum;
        DataContral::playerData->ShowUPTutorial = true;
        DataContral::playerData->ShowADTutorial = true;
        Open();
        EXPECT_EQ(Overlay() != nullptr, c.shown);
        // The screen clears the flag of the one it shows, and only that one.
        EXPECT_EQ(DataContral::playerData->ShowUPTutorial, c.playNum != 2);
        EXPECT_EQ(DataContral::playerData->ShowADTutorial, c.playNum != 4);
        ui->Close<TutorialPanel>(true);
        ui->Close<MainPanel>(true);
        Frames(1);
    }
    // A flag already cleared shows nothing again.
    World().Info->PlayNum = 2;
    DataContral::playerData->ShowUPTutorial = false;
    Open();
    EXPECT_EQ(Overlay(), nullptr);
}

// 0 s: the overlay opens at its fixed order, nothing visible; 1.4 s: the spotlight closes in from
// 1000 to 130 over 0.5 s on the middle card while the hand glides there. A second start meanwhile
// changes nothing, and a panel opened later stays below the overlay.
TEST_F(TutorialTest, SpotlightClosesInOnTheTargetAfterTheWait) {
    MainPanel* main = Open();
    TutorialManager::ShowNewTutorial();
    TutorialPanel* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->GetCurrentSortLayer(), TutorialPanel::kSortLayer);
    EXPECT_TRUE(TutorialManager::IsShowTutorial());
    EXPECT_TRUE(ModelHooks::IsShowingTutorial());
    TutorialManager::ShowADTutorial();
    EXPECT_EQ(ui->m_currentUI.size(), 2u);

    Run(1.3);
    EXPECT_FALSE(overlay->ClickRoot->gameObject()->activeInHierarchy());
    Run(0.2);
    ASSERT_TRUE(overlay->ClickRoot->gameObject()->activeInHierarchy());
    EXPECT_GT(overlay->FocusSilder, 500.0f);
    Run(0.6);
    EXPECT_FLOAT_EQ(overlay->FocusSilder, TutorialPanel::kFocusSilder);

    // The hole is centred on the card, in UI units from the screen centre (the screen is the
    // reference size, so UI units are pixels).
    const glm::vec2 card = Center(MiddleCard(main));
    EXPECT_NEAR(overlay->FocusCenter.x, card.x - 540.0f, 0.5f);
    EXPECT_NEAR(overlay->FocusCenter.y, card.y - 1170.0f, 0.5f);
    EXPECT_NEAR(glm::distance(ScreenPoint(overlay->FocusHand.get()), card), 0.0f, 0.5f);

    // The spotlight and the hand follow a target that moves.
    auto* rect = dynamic_cast<eng::RectTransform*>(MiddleCard(main));
    rect->set_anchoredPosition(rect->anchoredPosition() + glm::vec2(0.0f, 300.0f));
    Frames(1);
    EXPECT_NEAR(overlay->FocusCenter.y, card.y - 1170.0f + 300.0f, 0.5f);
    Run(0.6);
    EXPECT_NEAR(glm::distance(ScreenPoint(overlay->FocusHand.get()), Center(MiddleCard(main))), 0.0f, 0.5f);

    BasePanel* setting = ui->Add<SettingPanel>();
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(overlay->transform()->GetSiblingIndex(), overlay->transform()->parent()->childCount() - 1);
    EXPECT_LT(setting->GetCurrentSortLayer(), TutorialPanel::kSortLayer);
}

// Only a tap on the target passes: one elsewhere (on Start, under the darkness) does nothing and
// the spotlight stays; the tap on the card buys its level, and the overlay closes with a save.
TEST_F(TutorialTest, OnlyATapOnTheTargetPassesAndEndsTheSequence) {
    SetCoins(400);
    MainPanel* main = Open();
    TutorialManager::ShowNewTutorial();
    // Taps during the wait reach nothing either.
    Tap(Center(main->StartBtn.get()));
    Run(2.0);
    Tap(Center(main->StartBtn.get()));
    Frames(2);
    EXPECT_TRUE(Shown(main, "Root/Middle/Start"));
    EXPECT_NE(Overlay(), nullptr);
    EXPECT_FALSE(Saved());
    const BaseItemModel& time = DataContral::EvolveSystem()->GameTime;
    EXPECT_EQ(time.LV(), 0);

    Tap(Center(MiddleCard(main)));
    Frames(2);
    EXPECT_EQ(time.LV(), 1);
    EXPECT_LT(Coins(), 400.0f);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(TutorialManager::IsShowTutorial());
    EXPECT_FALSE(ModelHooks::IsShowingTutorial());
    EXPECT_TRUE(Saved());
    // Once: a later tap there is the card's own, nothing more of the tutorial.
    Tap(Center(MiddleCard(main)));
    Frames(2);
    EXPECT_EQ(time.LV(), 2);
    EXPECT_EQ(Overlay(), nullptr);
}

// The ad tutorial's tap reaches the extra-time button, which grants the buff without a video,
// also when no video is loaded and the button is greyed out for ordinary taps.
TEST_F(TutorialTest, AdTutorialTapGrantsTheTimeBuffWithoutAVideo) {
    for (const bool videoReady : {false, true}) {
        SCOPED_TRACE(videoReady ? "a video loaded" : "no video loaded");
        SDKManager* sdk = videoReady ? ReadyBridge() : nullptr;
        MainPanel* main = Open();
        EXPECT_EQ(main->TimeADBtn->Btn->interactable(), videoReady);
        TutorialManager::ShowADTutorial();
        Run(2.0);
        // The button's pivot is its corner; the spotlight is on its middle.
        const glm::vec2 middle = Center(main->TimeADBtn.get());
        EXPECT_NEAR(Overlay()->FocusCenter.x, middle.x - 540.0f, 0.5f);
        EXPECT_NEAR(Overlay()->FocusCenter.y, middle.y - 1170.0f, 0.5f);
        Tap(middle);
        Frames(2);
        EXPECT_TRUE(main->HasTimeBuff);
        EXPECT_FALSE(sdk && sdk->IsVideoPending());
        EXPECT_EQ(Sent("adclick"), 0);
        EXPECT_EQ(Overlay(), nullptr);
        ui->Close<MainPanel>(true);
        Frames(1);
    }
}

// The new-skin offer that waits for the main screen does not open over a tutorial's spotlight (it
// would cover the target): it comes once the lesson is done.
TEST_F(TutorialTest, AWaitingSkinOfferOpensOnlyAfterTheTutorial) {
    SkinModel& skins = *DataContral::Skin();
    skins.Info->LastUnlockSkin = 3;
    skins.Info->SkinState[3] = false;
    World().Info->PlayNum = 4;
    DataContral::playerData->ShowADTutorial = true;
    ui->Add<SettingPanel>();  // the main screen opens under another screen, so the offer waits
    MainPanel* main = Open();
    ASSERT_NE(Overlay(), nullptr);
    ui->Close<SettingPanel>(true);
    Run(2.0);
    EXPECT_EQ(ui->Get<NewSkinPanel>(), nullptr) << "not under the spotlight";
    Tap(Center(main->TimeADBtn.get()));
    Frames(3);
    EXPECT_TRUE(main->HasTimeBuff);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_NE(ui->Get<NewSkinPanel>(), nullptr) << "the offer follows the lesson";
}

// A target that is not there ends the sequence instead of holding the player behind the overlay.
TEST_F(TutorialTest, MissingTargetEndsTheSequence) {
    TutorialManager::ShowNewTutorial();  // no main screen
    Run(2.0);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(TutorialManager::IsShowTutorial());
}
