/*
 * Tests the offer of a new runner skin, which the results screen opens when the skin bar fills up.
 * OpenOffer plays the whole way there: it sets the bar, ends a run and waits for the offer, while
 * the results hold back behind it. Each way out must close the offer and let the results go on,
 * and only a watched video may change the skin index and empty the bar.
 */
#include "RunScreensFixture.h"

#include "engine/AdSystem.h"
#include "engine/RawImage.h"
#include "present/ShowContral.h"
#include "ui/screens/NewRunSkinPanel.h"

namespace {

// The offer as the tenth run's results open it: the bar one tenth from full.
class NewRunSkinPanelTest : public RunScreensTest {
public:
    NewRunSkinPanel* OpenOffer() {
        // The bar has to be set before the run ends: the finished run adds the last tenth, 0.9 +
        // 0.1 = 1.0, and the full bar brings the offer.
        RunModel()->SetWingProgress(0.9f);
        LoadRun();
        results = EndRun(false);
        Wait(1.4);
        NewRunSkinPanel* offer = UIRoot::Inst->Get<NewRunSkinPanel>();
        EXPECT_NE(offer, nullptr);
        Wait(1.5);  // the entrance is over
        return offer;
    }
    // This part of the failed run's results appears only after the offer is gone, so it serves as
    // the sign that they went on.
    bool ResultsGoOn() const { return Shown(results, "Root/Fail/Fail"); }
    void WaitForVideo() {
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(RunUntilDone([] { return SDKManager::Inst->IsRewardADReady(); }, 5.0));
    }
    void WatchVideo() { RunReal(TestSettings().videoSeconds + SDKManager::kCallbackDelay + 0.2); }

    RunCompletePanel* results = nullptr;
};

TEST_F(NewRunSkinPanelTest, ShowsTheNextSkinOnTheShowcase) {
    NewRunSkinPanel* offer = OpenOffer();
    ASSERT_NE(ShowContral::Inst, nullptr);
    EXPECT_EQ(offer->IconRImg->renderTexture(), ShowContral::Inst->ShowTexture());
    EXPECT_TRUE(offer->IconRImg->gameObject()->activeSelf());
    EXPECT_FALSE(ResultsGoOn());
}

TEST_F(NewRunSkinPanelTest, AWatchedVideoEarnsTheSkinAndTheResultsGoOn) {
    NewRunSkinPanel* offer = OpenOffer();
    WaitForVideo();
    Click(offer, "Root/ADButton");
    EXPECT_TRUE(offer->IsVideoPending());
    offer->NoBtnCB();  // no second choice while the video is out
    EXPECT_NE(UIRoot::Inst->Get<NewRunSkinPanel>(), nullptr);
    WatchVideo();
    EXPECT_EQ(UIRoot::Inst->Get<NewRunSkinPanel>(), nullptr);
    // The index moves from 1 to 2 and the bar starts again from empty.
    EXPECT_EQ(RunModel()->UnlockSkinIndex(), 2);
    EXPECT_FLOAT_EQ(RunModel()->WingProgress(), 0.0f);
    EXPECT_TRUE(ResultsGoOn());
}

TEST_F(NewRunSkinPanelTest, AFailedVideoKeepsTheOfferAndNoKeepsTheBarFull) {
    NewRunSkinPanel* offer = OpenOffer();
    eng::AdSystem::Get().SetMode(eng::AdMode::Skip);
    WaitForVideo();
    Click(offer, "Root/ADButton");
    WatchVideo();
    // The same object must still be open, not a second offer in its place.
    ASSERT_EQ(UIRoot::Inst->Get<NewRunSkinPanel>(), offer);
    EXPECT_FALSE(offer->IsVideoPending());
    EXPECT_EQ(RunModel()->UnlockSkinIndex(), 1);

    Click(offer, "Root/No");
    EXPECT_EQ(UIRoot::Inst->Get<NewRunSkinPanel>(), nullptr);
    EXPECT_EQ(RunModel()->UnlockSkinIndex(), 1);
    // Refusing costs nothing: the skin stays at 1 and the bar stays full.
    EXPECT_GE(RunModel()->WingProgress(), 1.0f);
    EXPECT_TRUE(ResultsGoOn());
}

}  // namespace
