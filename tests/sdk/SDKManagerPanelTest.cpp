/*
 * Checks the panel that goes with a rewarded video, with DataContral::IsDebug both off and on.
 * With it off the bridge opens ADPanel for a request and closes it when the video ends; with it on
 * no panel opens. The video, the callback and the finish count have to be the same in both cases.
 */
#include "SdkFixture.h"

#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "present/AudioControl.h"
#include "ui/ADPanel.h"
#include "ui/UIRoot.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// The bridge with the panel root and the shipped ADPanel template.
class SdkPanelTest : public SdkTest, public ::testing::WithParamInterface<bool> {
public:
    void SetUp() override {
        // These static pointers outlive a test, so they are cleared before and after each one.
        UIRoot::Inst = nullptr;
        AudioControl::inst = nullptr;
        settings.screenWidth = 1080;
        settings.screenHeight = 2340;
        SdkTest::SetUp();
        // A stand-in for the sprite the game paints.
        engine->resources().Register("UI/RoundRect", eng::Sprite::Make(eng::Texture::Make(plat::Image(4, 4, {255, 255, 255, 255}))));
        engine->resources().SetRoot(SLIME_RESOURCE_DIR);
        UIRoot::RegisterPanel<ADPanel>(engine->resources());
        UIRoot::Create();
        DataContral::IsDebug = GetParam();
    }
    void TearDown() override {
        SdkTest::TearDown();
        UIRoot::Inst = nullptr;
        AudioControl::inst = nullptr;
    }
    bool PanelOpen() const { return UIRoot::Inst->Get<ADPanel>() != nullptr; }
};

TEST_P(SdkPanelTest, OverlayPanelCoversTheVideoUnlessDebug) {
    const bool debug = GetParam();
    SDKManager* sdk = ReadyBridge();
    VideoResult first, second;
    sdk->ShowRewardAD("skin", first.Callback());
    EXPECT_EQ(PanelOpen(), !debug);
    // The first request is still pending, so this one fails at once, and its failure must not
    // close a panel it does not own.
    sdk->ShowRewardAD("wing", second.Callback());
    EXPECT_EQ(PanelOpen(), !debug) << "a refused request leaves the first one's panel";
    ASSERT_TRUE(RunUntil([&] { return !network().playing(); }, 3.0));
    EXPECT_FALSE(PanelOpen()) << "closed with the video, before the callback";
    // The video has ended but the bridge's callback delay is still running.
    EXPECT_TRUE(first.calls.empty());
    ASSERT_TRUE(RunUntil([&] { return !first.calls.empty(); }, 1.0));
    EXPECT_THAT(first.calls, ElementsAre(true)) << "the video flow is the same either way";
    EXPECT_THAT(second.calls, ElementsAre(false));
    EXPECT_EQ(finished, 1);
}

TEST_P(SdkPanelTest, WithoutAVideoThePanelClosesAtOnce) {
    SDKManager* sdk = SDKManager::Create();
    sdk->Init();
    VideoResult r;
    // No time has passed since Init, so no video can be loaded yet and the request fails within
    // this call.
    sdk->ShowRewardAD("mission", r.Callback());
    EXPECT_THAT(r.calls, ElementsAre(false));
    EXPECT_FALSE(PanelOpen());
    // A missing template would also leave no panel open; searching the log tells the two cases
    // apart.
    EXPECT_FALSE(LogContains("ADPanel")) << "the template was found";
}

// Bool gives false and true, which appear in the test names as Release and Debug.
INSTANTIATE_TEST_SUITE_P(Debug, SdkPanelTest, ::testing::Bool(),
                         [](const auto& p) { return p.param ? std::string("Debug") : std::string("Release"); });

}  // namespace
