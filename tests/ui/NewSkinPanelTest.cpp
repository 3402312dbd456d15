/*
 * Tests the offer of a new skin, first opened directly and then as the main screen queues it. The
 * offer takes its skin from LastUnlockSkin, which SetUp points at skin 3. Opened directly, it must
 * stay until a video is watched or the player closes it. When queued, it waits for other screens
 * to go and then has to check that the skin is still worth offering.
 */
#include "MainPanelFixture.h"

#include "engine/AdSystem.h"
#include "model/SkinItemModel.h"
#include "model/SkinModel.h"
#include "present/ShowContral.h"
#include "ui/BaseAttributeItem.h"
#include "ui/screens/NewSkinPanel.h"
#include "ui/screens/SkinPanel.h"

namespace {

// The offer of skin 3 (薄荷: available, two videos short), which the last game made available.
class NewSkinPanelTest : public MainPanelTest {
public:
    static constexpr int kSkin = 3;

    void SetUp() override {
        MainPanelTest::SetUp();
        ShowContral::Create();
        Skins().Info->LastUnlockSkin = kSkin;
    }
    static SkinModel& Skins() { return *DataContral::Skin(); }
    static NewSkinPanel* Offer() { return UIRoot::Inst->Get<NewSkinPanel>(); }
    static std::string TextOf(const eng::Ref<eng::Text>& text) { return text ? text->text() : "<missing>"; }
};

TEST_F(NewSkinPanelTest, OnlyAWatchedVideoUnlocksAndWearsTheSkinAndClosesTheOffer) {
    ReadyBridge();
    // The skipped pass comes first, since the watched one unlocks the skin and nothing here locks
    // it again.
    for (const bool watched : {false, true}) {
        SCOPED_TRACE(watched ? "watched" : "skipped");
        NewSkinPanel* offer = ui->Add<NewSkinPanel>();
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(TextOf(offer->NameTmp), "薄荷");
        // The counter starts with none of the two videos watched, yet the offer's own video
        // unlocks the skin at once.
        EXPECT_EQ(TextOf(offer->ADScaleTmp), "0 / 2");
        ASSERT_NE(offer->BaseAttributeItemTra, nullptr);
        // Only the row of a bonus the skin really has is switched on: experience is, game time is
        // not.
        const auto* exp = eng::WidgetLookup::Find(*offer->AttributeListTra, "AddEXPScale");
        ASSERT_NE(exp, nullptr);
        EXPECT_TRUE(exp->gameObject()->activeSelf()) << "its bonus";
        EXPECT_FALSE(eng::WidgetLookup::Find(*offer->AttributeListTra, "GameTime")->gameObject()->activeSelf());

        RunReal(SdkTest::TestSettings().loadDelay + 1.1);  // a video is loaded
        // The mode is chosen once a video has loaded and decides how the coming one ends.
        eng::AdSystem::Get().SetMode(watched ? eng::AdMode::Ready : eng::AdMode::Skip);
        offer->GetBtnCB();
        ASSERT_TRUE(offer->IsVideoPending());
        offer->CloseBtnCB();
        EXPECT_EQ(Offer(), offer) << "it stays while the video is out";
        WatchVideo();
        EXPECT_EQ(Skins().GetItemModel(kSkin)->IsUnlock(), watched);
        // A skipped video leaves skin 1 on.
        EXPECT_EQ(Skins().CurrentSkinID(), watched ? kSkin : 1);
        EXPECT_EQ(Offer() == nullptr, watched);
        // After a watched video the offer has already closed itself and its pointer must not be
        // used, so only the skipped pass closes it by hand.
        if (!watched) offer->CloseBtnCB();
        EXPECT_EQ(Offer(), nullptr);
        eng::AdSystem::Get().SetMode(eng::AdMode::Ready);
    }
}

TEST_F(NewSkinPanelTest, TheMainScreensQueuedOfferLooksAtTheSkinAgainWhenItsTurnComes) {
    struct Case {
        const char* meanwhile;
        bool offered;
    };
    for (const Case c : {Case{"nothing", true}, Case{"unlocked", false}, Case{"another skin made available", false}}) {
        SCOPED_TRACE(c.meanwhile);
        // Both values are put back because the passes change them: one unlocks skin 3, another
        // moves LastUnlockSkin to 5.
        Skins().Info->LastUnlockSkin = kSkin;
        Skins().Info->SkinState[kSkin] = false;
        ui->Add<SkinPanel>();  // the main screen opens under another screen, so the offer waits
        MainPanel* main = Open();
        ASSERT_NE(main, nullptr);
        Frames(2);
        EXPECT_EQ(Offer(), nullptr) << "not over another screen";
        const std::string meanwhile = c.meanwhile;
        // The change is made while the offer is queued and before the covering screen goes, which
        // is the gap the second look is for.
        if (meanwhile == "unlocked") Skins().UnlockItem(kSkin);
        // The queued offer was for skin 3, so it is dropped and no offer for skin 5 opens in its
        // place.
        if (meanwhile == "another skin made available") Skins().Info->LastUnlockSkin = 5;
        ui->Close<SkinPanel>(true);
        Frames(2);
        EXPECT_EQ(Offer() != nullptr, c.offered);
        // Two frames after closing the offer must not have come back. Where none was made this has
        // nothing to close.
        ui->Close<NewSkinPanel>(true);
        Frames(2);
        EXPECT_EQ(Offer(), nullptr) << "offered once";
        ui->Close<MainPanel>(true);
        Frames(1);
    }
}

}  // namespace
