/*
 * Tests the offer of the next wing, its texts and layout when opened alone and its ways out when
 * the results screen opens it on a full bar. The wing worn decides the view: with none the offered
 * wing stands alone, otherwise the worn and the offered one are compared. In the second test the
 * results wait behind the offer and must go on whichever way it ends. WingIndex and the bar are
 * shared through the skin model, so each pass sets them again.
 */
#include "CompletePanelFixture.h"

#include "engine/AdSystem.h"
#include "engine/Button.h"
#include "engine/Graphic.h"
#include "engine/RawImage.h"
#include "present/ShowContral.h"
#include "ui/ADButton.h"
#include "ui/screens/NewWingPanel.h"

#include <string>
#include <vector>

namespace {

// The new-wing offer over the shipped layouts, opened alone or by the results screen's full bar.
class NewWingPanelTest : public CompletePanelTest {
public:
    void SetUp() override {
        CompletePanelTest::SetUp();
        ShowContral::Create();
    }
    static bool Shown(const eng::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static std::string TextOf(const eng::Ref<eng::Text>& text) { return text ? text->text() : "<missing>"; }
    // Exact comparison works here, as 0 and 1 have exact float values.
    static bool Green(const eng::Ref<eng::Text>& text) {
        return text && text->color().r == 0.0f && text->color().g == 1.0f && text->color().b == 0.0f;
    }
    // The alpha of every graphic under c, in hierarchy order.
    static std::vector<float> Alphas(const eng::Transform* c) {
        std::vector<float> out;
        for (const eng::Graphic* g : c->gameObject()->GetComponentsInChildren<eng::Graphic>(true)) out.push_back(g->color().a);
        return out;
    }
    // The results with a full wing bar, until they hand over to the offer.
    NewWingPanel* OpenFromResults() {
        // The bar must be full before the results open, since it is what makes them hand over to
        // the offer.
        Skin().SetWingProgress(1.0f);
        results = Open(0.5f);
        // The wait gives up after two seconds; its own result is not looked at because the check
        // below reports a missing offer.
        RunUntil([this] { return ui->Get<NewWingPanel>() != nullptr; }, 2.0);
        NewWingPanel* offer = ui->Get<NewWingPanel>();
        EXPECT_NE(offer, nullptr);
        Run(4.0);  // the entrance
        return offer;
    }

    CompletePanel* results = nullptr;
};

TEST_F(NewWingPanelTest, TheFirstWingShowsItselfAloneInGreenAndALaterOneComparesTwoRows) {
    struct Case {
        int wingIndex;  // the wing worn; the offer is for the next
        const char* lv;
        const char* nextLv;  // empty: hidden
        const char* time;
        const char* nextTime;
        const char* exp;
        const char* nextExp;
    };
    // Index -1 means no wing is worn, so the offer is for wing 0 and shows LV.1, +2 and +5% alone.
    // With index 1 the worn wing reads LV.2, +4 and +10%, and the one on offer LV.3, +6 and +15%.
    for (const Case c : {Case{-1, "LV.1", "", "+2", "", "+5%", ""}, Case{1, "LV.2", "LV.3", "+4", "+6", "+10%", "+15%"}}) {
        SCOPED_TRACE(c.lv);
        DataContral::Skin()->Info->WingIndex = c.wingIndex;
        NewWingPanel* offer = ui->Add<NewWingPanel>();
        ASSERT_NE(offer, nullptr);
        Frames(1);
        const std::vector<eng::Transform*> sliding{offer->TitleTmp->transform(), offer->TimeTra.get(), offer->EXPTra.get(),
                                                   offer->NoBtn->transform()};
        std::vector<float> places;
        // The heights are noted one frame after opening and must be the same once the entrance has
        // run.
        for (const eng::Transform* t : sliding) places.push_back(t->localPosition().y);
        // The layout as authored, from a copy no screen runs on.
        eng::GameObject* authored = engine->resources().Instantiate(UIRoot::PanelPath(NewWingPanel::kTypeName));
        ASSERT_NE(authored, nullptr);
        Run(4.0);

        const bool first = c.wingIndex < 0;
        // For a first wing these fields carry the values of the wing on offer, as there is no worn
        // one to describe.
        EXPECT_EQ(TextOf(offer->CurrentLvTmp), c.lv);
        EXPECT_EQ(TextOf(offer->CurrentTimeValueTmp), c.time);
        EXPECT_EQ(TextOf(offer->CurrentEXPValueTmp), c.exp);
        EXPECT_EQ(Shown(offer->NextLvTmp.get()), !first);
        EXPECT_EQ(Shown(offer->NextTimeTmp.get()), !first);
        EXPECT_EQ(Shown(offer->NextEXPTmp.get()), !first);
        if (first) {
            // Green marks what the player would gain, so with a single row it has to be on the row
            // otherwise used for the worn wing.
            EXPECT_TRUE(Green(offer->CurrentLvTmp) && Green(offer->CurrentTimeValueTmp) && Green(offer->CurrentEXPValueTmp));
            // With the second row hidden, the remaining one moves to the middle, x = 0.
            EXPECT_FLOAT_EQ(offer->CurrentTimeTra->localPosition().x, 0.0f) << "centred";
            EXPECT_FLOAT_EQ(offer->CurrentEXPTra->localPosition().x, 0.0f);
        } else {
            EXPECT_EQ(TextOf(offer->NextLvTmp), c.nextLv);
            EXPECT_EQ(TextOf(offer->NextTimeTmp), c.nextTime);
            EXPECT_EQ(TextOf(offer->NextEXPTmp), c.nextExp);
        }
        // After the entrance everything stands in its place as authored (an invisible hit area
        // stays invisible), with the preview shown.
        for (std::size_t i = 0; i < sliding.size(); ++i) {
            const std::string& name = sliding[i]->gameObject()->name();
            EXPECT_FLOAT_EQ(sliding[i]->localPosition().y, places[i]) << name;
            // Alphas are compared with the authored copy and not with 1, because some graphics are
            // meant to stay transparent and a fade that ends at full would show them.
            EXPECT_EQ(Alphas(sliding[i]), Alphas(authored->transform()->Find("Root/" + name))) << name;
        }
        // No screen owns the copy, so the test has to remove it itself before the next pass.
        eng::GameObject::Destroy(authored);
        EXPECT_TRUE(Shown(offer->IconRImg.get()));
        ui->Close<NewWingPanel>(true);
        Frames(1);
    }
}

TEST_F(NewWingPanelTest, EachWayOutHandsTheResultsBackAndOnlyAWatchedVideoTakesTheWing) {
    // Skipped starts a video that earns nothing and then refuses, so it must end exactly as No
    // does.
    enum class Way { No, Skipped, Watched };
    struct Case {
        Way way;
        // The index of the wing worn at the end; -1 is still none.
        int wingAfter;
        float barAfter;
    };
    ReadyBridge();
    // Only the watched video moves the index from -1 to 0 and empties the bar. The other two leave
    // the bar at 1.0, so the wing is not lost by refusing.
    for (const Case c : {Case{Way::No, -1, 1.0f}, Case{Way::Skipped, -1, 1.0f}, Case{Way::Watched, 0, 0.0f}}) {
        SCOPED_TRACE(static_cast<int>(c.way));
        // The watched pass changes the wing, so each pass states its own start; the bar is filled
        // again in OpenFromResults.
        Skin().Info->WingIndex = -1;
        NewWingPanel* offer = OpenFromResults();
        ASSERT_NE(offer, nullptr);
        EXPECT_FALSE(Active(results->MainImg.get())) << "the results wait";
        if (c.way == Way::No) {
            Click(offer->NoBtn.get());
        } else {
            RunReal(SdkTest::TestSettings().loadDelay + 1.1);  // a video is loaded
            // The mode is set after loading and before the button, so that it applies to the video
            // about to play.
            eng::AdSystem::Get().SetMode(c.way == Way::Watched ? eng::AdMode::Ready : eng::AdMode::Skip);
            offer->ADButtonBtnCB();
            ASSERT_TRUE(offer->IsVideoPending());
            // A refusal while the video is out must be ignored, or the reward would come back to a
            // closed offer.
            offer->NoBtnCB();
            EXPECT_EQ(ui->Get<NewWingPanel>(), offer) << "it stays while the video is out";
            WatchVideo();
            if (c.way == Way::Skipped) {
                EXPECT_EQ(ui->Get<NewWingPanel>(), offer) << "a skipped video leaves the offer";
                // Once the skipped video has reported back, the same refusal works. A watched
                // video needs no such step, as it closes the offer itself.
                offer->NoBtnCB();
            }
        }
        EXPECT_EQ(ui->Get<NewWingPanel>(), nullptr);
        EXPECT_TRUE(Active(results->MainImg.get())) << "the results go on";
        EXPECT_EQ(Skin().WingIndex(), c.wingAfter);
        EXPECT_FLOAT_EQ(Skin().WingProgress(), c.barAfter);
        eng::AdSystem::Get().SetMode(eng::AdMode::Ready);
        // All the screens are closed so that the next pass can open its results from nothing.
        ui->Close<CompletePanel>(true);
        ui->Close<GamePanel>(true);
        ui->Close<MainPanel>(true);
        Frames(1);
    }
}

}  // namespace
