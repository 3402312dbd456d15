/*
 * Checks the overlay that covers the game while a rewarded video plays. The fixture puts a
 * full-screen button underneath, so a tap that gets through is counted as a click. Tests start a
 * video through the bridge and then run a frame before looking at the overlay, which has to appear
 * with its countdown, take the taps and go away when the video ends.
 */
#include "SdkFixture.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/EventSystem.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/RectTransformUtility.h"
#include "engine/Text.h"
#include "sdk/AdVideoOverlay.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// The overlay over a game screen whose one full-screen button counts its clicks.
class AdVideoOverlayTest : public SdkTest {
public:
    void SetUp() override {
        // The tests give taps in pixels of this screen, so 540, 1170 is its centre.
        settings.screenWidth = 1080;
        settings.screenHeight = 2340;
        SdkTest::SetUp();
        eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
        auto* screen = eng::RectTransform::Create("Screen");
        // The overlay has to win taps even from a canvas with a sorting order this high.
        screen->gameObject()->AddComponent<eng::Canvas>()->set_sortingOrder(9999);
        screen->gameObject()->AddComponent<eng::CanvasScaler>();
        screen->gameObject()->AddComponent<eng::GraphicRaycaster>();
        auto* under = eng::RectTransform::Create("Under", screen);
        // Anchors at opposite corners with a zero size delta stretch the button over its whole
        // parent.
        under->SetAnchors(glm::vec2(0.0f), glm::vec2(1.0f));
        under->set_sizeDelta(glm::vec2(0.0f));
        under->gameObject()->AddComponent<eng::Image>();
        under->gameObject()->AddComponent<eng::Button>()->onClick.AddListener([this] { ++underClicks; });
        sdk = ReadyBridge();
        overlay = AdVideoOverlay::Create();
        Frames(1);
    }
    glm::vec2 SkipCenter() const {
        return eng::RectTransformUtility::ScreenCenter(*static_cast<eng::RectTransform*>(overlay->skipButton()->transform()));
    }

    SDKManager* sdk = nullptr;
    AdVideoOverlay* overlay = nullptr;
    int underClicks = 0;
};

TEST_F(AdVideoOverlayTest, ShowsTheCountdownWhileAVideoPlaysAndTakesEveryTap) {
    EXPECT_FALSE(overlay->showing());
    Tap({540.0f, 1170.0f});
    EXPECT_EQ(underClicks, 1) << "no overlay without a video";

    VideoResult r;
    sdk->ShowRewardAD("freecoin", r.Callback());
    Frames(1);
    ASSERT_TRUE(overlay->showing());
    EXPECT_EQ(overlay->countdown()->text(), "2 秒");
    RunReal(1.2);
    EXPECT_EQ(overlay->countdown()->text(), "1 秒");
    Tap({540.0f, 1500.0f});
    EXPECT_EQ(underClicks, 1) << "the video covers the game";

    ASSERT_TRUE(RunUntil([&] { return !r.calls.empty(); }, 2.0));
    EXPECT_THAT(r.calls, ElementsAre(true));
    // The bridge calls back a short while after the video has closed, so the overlay is already
    // gone by now.
    EXPECT_FALSE(overlay->showing());
    Tap({540.0f, 1170.0f});
    EXPECT_EQ(underClicks, 2);
}

TEST_F(AdVideoOverlayTest, SkipButtonClosesTheVideoUnrewarded) {
    VideoResult r;
    sdk->ShowRewardAD("double", r.Callback());
    Frames(2);
    ASSERT_TRUE(overlay->showing());
    // Tapping the centre of the button, rather than calling Skip on the network, also tests that
    // the button is in place and receives input.
    Tap(SkipCenter());
    EXPECT_FALSE(network().playing());
    ASSERT_TRUE(RunUntil([&] { return !r.calls.empty(); }, 1.0));
    EXPECT_THAT(r.calls, ElementsAre(false));
    Frames(1);
    EXPECT_FALSE(overlay->showing());
    // The game's button lies under the same point, so zero clicks means the skip tap did not fall
    // through.
    EXPECT_EQ(underClicks, 0);
    EXPECT_EQ(finished, 0);
}

}  // namespace
