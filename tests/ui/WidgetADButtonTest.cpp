/*
 * Checks how ADButton shows whether a reward video can be watched and how it passes on a request
 * and its result. The chain runs from eng::AdSystem, set up with test settings, through the
 * SDKManager bridge to the button, and the tests drive it by changing the ad mode and letting real
 * time pass. StartBridge is called by the tests that need reports, and leaving it out gives the
 * case without a bridge.
 */
#include "WidgetFixture.h"

#include "engine/AdSystem.h"
#include "engine/Button.h"
#include "sdk/SdkFixture.h"
#include "ui/ADButton.h"

#include <gmock/gmock.h>

#include <vector>

namespace {

using ::testing::Contains;

class WidgetADButtonTest : public WidgetTest {
public:
    void SetUp() override {
        WidgetTest::SetUp();
        eng::AdSystem::Get().Configure(SdkTest::TestSettings());
    }
    // The children's names matter: the tests expect Active and UnActive on the widget to be filled
    // from this layout. The component is added after the layout is built, so the children exist
    // when it wakes.
    ADButton* MakeButton() {
        eng::GameObject* go = Spawn("AdButton", R"({"rect": {"anchor": "center", "size": [300, 120]}, "image": {}, "button": {},
            "children": [{"name": "Active", "image": {}}, {"name": "UnActive", "image": {}}]})",
                                    [](eng::GameObject& root) { root.AddComponent<ADButton>(); });
        return go->GetComponent<ADButton>();
    }
    SDKManager* StartBridge() {
        SDKManager* sdk = SDKManager::Create();
        sdk->Init();
        return sdk;
    }
    // Counts unscaled time, which a changed time scale does not affect. The 1e-9 keeps a rounding
    // error in the summed frame times from costing an extra frame.
    void RunReal(double seconds) {
        const double until = engine->time().unscaledTime + seconds - 1e-9;
        while (engine->time().unscaledTime < until) Frames(1);
    }
    // Interactable, "Active" shown, "UnActive" shown.
    static std::vector<bool> Look(const ADButton* b) {
        return {b->Btn->interactable(), b->Active->activeSelf(), b->UnActive->activeSelf()};
    }
    static std::vector<std::string> Sent() { return SdkTest::Sent(); }

    const std::vector<bool> kReady{true, true, false};
    const std::vector<bool> kNotReady{false, false, true};
};

TEST_F(WidgetADButtonTest, TheLookFollowsVideoAvailabilityAsTheBridgeReportsIt) {
    StartBridge();
    ADButton* b = MakeButton();
    Frames(1);
    EXPECT_EQ(Look(b), kNotReady) << "no video loaded yet";

    // Waits just past the load delay, so the video has loaded and its report has reached the
    // button.
    RunReal(SdkTest::TestSettings().loadDelay + 0.1);
    EXPECT_EQ(Look(b), kReady) << "the loaded video's report switched it";

    eng::AdSystem::Get().SetMode(eng::AdMode::Empty);  // the loaded video is withdrawn
    Frames(1);
    EXPECT_EQ(Look(b), kNotReady);
}

TEST_F(WidgetADButtonTest, EachActivationLooksAgainEvenWithoutAReport) {
    SDKManager* sdk = StartBridge();
    // The load report comes and goes before the button is made, so its ready look can come only
    // from asking for the state itself.
    RunReal(SdkTest::TestSettings().loadDelay + 0.1);
    ADButton* b = MakeButton();
    Frames(1);
    EXPECT_EQ(Look(b), kReady) << "a video was ready before the button existed";

    b->gameObject()->SetActive(false);
    // Destroyed while the button is inactive, so the not-ready look below must come from the
    // activation and not from a report.
    eng::GameObject::Destroy(sdk->gameObject());  // no report comes from a bridge that is gone
    Frames(1);
    b->gameObject()->SetActive(true);
    EXPECT_EQ(Look(b), kNotReady);
}

TEST_F(WidgetADButtonTest, AVideoRequestGoesLowercasedToTheBridgeAndItsResultComesBack) {
    struct Case {
        eng::AdMode mode;
        bool watched;
    };
    StartBridge();
    for (const Case c : {Case{eng::AdMode::Ready, true}, Case{eng::AdMode::Skip, false}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        eng::AdSystem::Get().SetMode(c.mode);
        ADButton* b = MakeButton();
        // Both modes load a video, so each pass starts from the ready look; they differ in whether
        // the video ends as watched.
        RunReal(SdkTest::TestSettings().loadDelay + 0.1);
        ASSERT_EQ(Look(b), kReady);

        std::vector<bool> results;
        b->ShowRewardAD("Clock", [&results](bool watched) { results.push_back(watched); });
        EXPECT_FALSE(b->Btn->interactable()) << "off while the video plays";
        // The request said "Clock", the bridge sends "clock".
        EXPECT_THAT(Sent(), Contains("adclick placement=clock"));
        RunReal(SdkTest::TestSettings().videoSeconds + 0.5);
        // Comparing the whole list also proves that the callback came exactly once.
        EXPECT_EQ(results, std::vector<bool>{c.watched});
        RunReal(SdkTest::TestSettings().loadDelay + 0.1);
        EXPECT_EQ(Look(b), kReady) << "the next loaded video turns it on again";

        // Removes this pass's button, so the next pass has just its own one listening.
        eng::GameObject::Destroy(b->gameObject());
        Frames(1);
    }
}

TEST_F(WidgetADButtonTest, WithoutABridgeTheRequestFailsAtOnce) {
    ADButton* b = MakeButton();
    Frames(1);
    EXPECT_EQ(Look(b), kNotReady);
    std::vector<bool> results;
    b->ShowRewardAD("double", [&results](bool watched) { results.push_back(watched); });
    // No frame has run since the request, so the callback was called inside ShowRewardAD.
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(LogContains("no ad bridge for the video double"));
}

}  // namespace
