/*
 * Checks the path of a rewarded video from request to callback. The SDKManager bridge passes a
 * request to its handler, which pauses the game, shows the video on the network and restores
 * DataContral::TimeScale at the end. The handler answers as soon as the video closes, while the
 * bridge holds that answer back for kCallbackDelay. The bridge has to be initialised and a video
 * loaded before a request can succeed, and one request is pending at a time. Failures on the way
 * must still answer the caller once and leave the game running.
 */
#include "SdkFixture.h"

#include "core/ToolManager.h"
#include "sdk/BaseADHandler.h"
#include "sdk/NetworkADHandler.h"

#include <gmock/gmock.h>

#include <utility>

using ::testing::ElementsAre;

TEST_F(SdkTest, CreateMakesOnePersistentBridgeWithItsHandler) {
    SDKManager* sdk = SDKManager::Create();
    EXPECT_EQ(SDKManager::Inst, sdk);
    ASSERT_NE(sdk->ADInst, nullptr);
    EXPECT_EQ(BaseADHandler::inst, sdk->ADInst);
    // Bridge and handler share one GameObject, so destroying it further down has to clear both
    // static pointers.
    EXPECT_EQ(sdk->ADInst->gameObject(), sdk->gameObject());
    EXPECT_NE(dynamic_cast<NetworkADHandler*>(sdk->ADInst), nullptr);
    EXPECT_FALSE(sdk->IsReadey);

    // Changing scenes is what would remove the bridge if it were not persistent.
    engine->RegisterScene("Next", [] {});
    engine->LoadScene("Next");
    Frames(1);
    EXPECT_EQ(SDKManager::Inst, sdk) << "the bridge must outlive the boot scene";

    eng::GameObject::Destroy(sdk->gameObject());
    Frames(1);
    EXPECT_EQ(SDKManager::Inst, nullptr);
    EXPECT_EQ(BaseADHandler::inst, nullptr);
}

TEST_F(SdkTest, InitSetsReadyAtOnceAndTheFirstVideoAfterTheLoadDelay) {
    SDKManager* sdk = SDKManager::Create();
    sdk->Init();
    EXPECT_TRUE(sdk->IsReadey) << "the boot waits for this flag";
    EXPECT_FALSE(sdk->ADInst->isInit) << "the network reports later";
    // The start has two stages: 0.3 s after Init the network is running but has no video, and by
    // 0.6 s the video has loaded.
    RunReal(0.3);
    EXPECT_TRUE(sdk->ADInst->isInit);
    EXPECT_FALSE(sdk->IsRewardADReady());
    // Counting from here leaves out refreshes made during start-up, so the load alone must account
    // for the one added.
    const int before = stateChanges;
    RunReal(0.3);
    EXPECT_TRUE(sdk->IsRewardADReady());
    EXPECT_EQ(stateChanges, before + 1) << "a loaded video refreshes the ad buttons";
}

TEST_F(SdkTest, InitFailureMeansNoVideoEver) {
    eng::AdSettings bad = TestSettings();
    bad.appKey = "not-a-key";
    eng::AdSystem::Get().Configure(bad);
    SDKManager* sdk = SDKManager::Create();
    sdk->Init();
    // A network that fails to start must not hold up the boot, so the flag is set all the same.
    EXPECT_TRUE(sdk->IsReadey);
    // Far longer than a good start and load take in the test above, so a late success would show
    // up.
    RunReal(5.0);
    EXPECT_FALSE(sdk->ADInst->isInit);
    EXPECT_FALSE(sdk->IsRewardADReady());
    EXPECT_TRUE(LogContains("did not start"));
    EXPECT_FALSE(LogContains("not-a-key")) << "the key is never logged";

    VideoResult r;
    sdk->ShowRewardAD("freecoin", r.Callback());
    EXPECT_THAT(r.calls, ElementsAre(false));
    // A request made without a video still sends its click, followed by a failure whose result is
    // NotReady.
    EXPECT_THAT(Sent(), ElementsAre("adclick placement=freecoin", "adfailure placement=freecoin result=NotReady"));
}

TEST_F(SdkTest, NoVideoFailsInTheSameFrameWithoutPausing) {
    eng::AdSettings never = TestSettings();
    never.fill.kind = eng::AdFill::Kind::Never;
    eng::AdSystem::Get().Configure(never);
    SDKManager* sdk = SDKManager::Create();
    sdk->Init();
    RunReal(2.0);
    // The running scale of 0.7 differs from DataContral::TimeScale on purpose. A pause followed by
    // a restore would leave 1.0, so finding 0.7 afterwards proves that neither took place.
    eng::Time::set_timeScale(0.7f);
    DataContral::TimeScale = 1.0f;

    VideoResult r;
    const auto frame = engine->time().frameCount;
    sdk->ShowRewardAD("double", r.Callback());
    EXPECT_THAT(r.calls, ElementsAre(false)) << "answered before ShowRewardAD returns";
    EXPECT_EQ(engine->time().frameCount, frame);
    EXPECT_FLOAT_EQ(timeScale(), 0.7f) << "the time scale is never touched";
    EXPECT_FALSE(sdk->IsVideoPending());
    EXPECT_THAT(Sent(), ElementsAre("adclick placement=double", "adfailure placement=double result=NotReady"));
    // The extra second would reveal a delayed second answer.
    RunReal(1.0);
    EXPECT_EQ(r.calls.size(), 1u);
    EXPECT_EQ(finished, 0);
}

TEST_F(SdkTest, WatchedVideoPausesThenReportsSuccessOnceAfterTheDelay) {
    SDKManager* sdk = ReadyBridge();
    DataContral::TimeScale = 1.5f;  // restored to this, not to what ran before
    // Drops the refreshes made while the video was loading.
    stateChanges = 0;
    VideoResult r;
    sdk->ShowRewardAD("freecoin", r.Callback());
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    EXPECT_TRUE(sdk->IsVideoPending());

    double closedAt = -1.0;
    // Stepping one frame at a time finds the closing time to within a frame. The limit on now()
    // ends the loop if the video never closes, and the assertion after it then fails.
    while (closedAt < 0.0 && now() < 10.0) {
        EXPECT_FLOAT_EQ(timeScale(), 0.0f) << "paused while the video plays";
        Frames(1);
        if (!network().playing()) closedAt = now();
    }
    ASSERT_GT(closedAt, 0.0);
    EXPECT_FLOAT_EQ(timeScale(), 1.5f) << "restored to DataContral::TimeScale on close";
    EXPECT_TRUE(r.calls.empty()) << "the callback waits 0.2 s of real time";
    EXPECT_EQ(stateChanges, 2) << "reward earned and closed each refresh the ad buttons";

    ASSERT_TRUE(RunUntil([&] { return !r.calls.empty(); }, 1.0));
    // The callback can only come on a frame, so it may be slightly off the exact delay; 1.5 / 120
    // allows 0.0125 s, one and a half frames at 120 a second.
    EXPECT_NEAR(r.at - closedAt, SDKManager::kCallbackDelay, 1.5 / 120.0);
    // Runs on past the callback to catch a second call or a second finish event.
    RunReal(0.2);
    EXPECT_THAT(r.calls, ElementsAre(true));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(stateChanges, 2);
    EXPECT_FALSE(sdk->IsVideoPending());
    EXPECT_THAT(Sent(), ElementsAre("adclick placement=freecoin", "adsuccess placement=freecoin"));
}

// Ways a video ends before its reward: the network's skip mode (closed at half its length) and
// the viewer's skip button.
struct EarlyEnd {
    const char* name;
    bool modeSkip;
};

class SdkEarlyEndTest : public SdkTest, public ::testing::WithParamInterface<EarlyEnd> {};

TEST_P(SdkEarlyEndTest, ReportsFailureWithoutFinishEvent) {
    SDKManager* sdk = ReadyBridge();
    // In skip mode the video closes by itself, so that case only has to wait, while the other one
    // skips by hand half a second in.
    if (GetParam().modeSkip) eng::AdSystem::Get().SetMode(eng::AdMode::Skip);
    VideoResult r;
    sdk->ShowRewardAD("speedbuff", r.Callback());
    ASSERT_TRUE(network().playing());
    if (!GetParam().modeSkip) {
        RunReal(0.5);
        EXPECT_TRUE(network().Skip());
    }
    ASSERT_TRUE(RunUntil([&] { return !r.calls.empty(); }, 3.0));
    RunReal(0.5);
    EXPECT_THAT(r.calls, ElementsAre(false));
    EXPECT_EQ(finished, 0);
    EXPECT_FLOAT_EQ(timeScale(), DataContral::TimeScale);
    // The result is empty here but NotReady when there was no video, so the events tell the two
    // kinds of failure apart.
    EXPECT_THAT(Sent(), ElementsAre("adclick placement=speedbuff", "adfailure placement=speedbuff result="));
}

INSTANTIATE_TEST_SUITE_P(Ends, SdkEarlyEndTest,
                         ::testing::Values(EarlyEnd{"NetworkSkips", true}, EarlyEnd{"ViewerSkips", false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(SdkTest, SecondRequestWhilePendingIsRefusedAndLeavesTheFirstAlone) {
    SDKManager* sdk = ReadyBridge();
    VideoResult first, second, third;
    sdk->ShowRewardAD("timebuff", first.Callback());
    RunReal(0.5);
    sdk->ShowRewardAD("clock", second.Callback());
    EXPECT_THAT(second.calls, ElementsAre(false)) << "refused at once";
    EXPECT_FLOAT_EQ(timeScale(), 0.0f) << "the first video keeps the game paused";
    EXPECT_TRUE(network().playing());

    // Still pending in the 0.2 s between the close and the first callback.
    ASSERT_TRUE(RunUntil([&] { return !network().playing(); }, 3.0));
    // The video is over, so this refusal has to come from the pending callback. A refusal for lack
    // of a video would have sent an adclick and an adfailure for clock, which the event check at
    // the end rules out.
    sdk->ShowRewardAD("clock", third.Callback());
    EXPECT_THAT(third.calls, ElementsAre(false));

    ASSERT_TRUE(RunUntil([&] { return !first.calls.empty(); }, 1.0));
    RunReal(0.5);
    EXPECT_THAT(first.calls, ElementsAre(true));
    EXPECT_EQ(finished, 1);
    // Requests refused while another is pending send no events, not even their click.
    EXPECT_THAT(Sent(), ElementsAre("adclick placement=timebuff", "adsuccess placement=timebuff"));
}

TEST_F(SdkTest, AVideoThatNeverReportsFinishesAsNotRewarded) {
    SDKManager* sdk = ReadyBridge();
    VideoResult r;
    sdk->ShowRewardAD("rewardbox", r.Callback());
    network().SetStalled(true);
    // The handler gives up once the video's length plus the grace period has passed. The first
    // wait stops 1 s short of that and expects no change; the next 1.5 s end half a second beyond
    // it.
    const double limit = TestSettings().videoSeconds + NetworkADHandler::kReportGraceSeconds;
    RunReal(limit - 1.0);
    EXPECT_TRUE(r.calls.empty());
    EXPECT_FLOAT_EQ(timeScale(), 0.0f);
    RunReal(1.5);
    EXPECT_THAT(r.calls, ElementsAre(false));
    EXPECT_FLOAT_EQ(timeScale(), DataContral::TimeScale);
    EXPECT_FALSE(network().playing()) << "the stuck video is taken off the screen";
    EXPECT_TRUE(LogContains("has not closed"));
    // Lets the network go on, so that any late report could arrive; it must neither answer the
    // caller again nor count as a finished video.
    network().SetStalled(false);
    RunReal(3.0);
    EXPECT_EQ(r.calls.size(), 1u);
    EXPECT_EQ(finished, 0);

    // The next video plays normally.
    ASSERT_TRUE(sdk->IsRewardADReady());
    VideoResult next;
    sdk->ShowRewardAD("rewardbox", next.Callback());
    ASSERT_TRUE(RunUntil([&] { return !next.calls.empty(); }, 3.0));
    EXPECT_THAT(next.calls, ElementsAre(true));
}

TEST_F(SdkTest, AShowAskedForOnTheStateChangeKeepsTheFinishingVideosCallback) {
    SDKManager* sdk = ReadyBridge();
    VideoResult first, next;
    sdk->ADInst->ShowVideo("skin", first.Callback());
    bool asked = false;
    // While the video is playing the first condition returns before asked is touched. The first
    // change after the close sets asked and starts the nested show, and later changes return.
    // Setting asked before the show keeps a change raised by that show from starting another.
    EvtDispatcher::AddListener(Events::OnRewardADStateChange, EvtListener(this, 2, [&](EvtArgs) {
        if (network().playing() || std::exchange(asked, true)) return;
        sdk->ADInst->ShowVideo("wing", next.Callback());
    }));
    network().Skip();
    // No waiting is needed, because the handler answers within Skip and the delay belongs to the
    // bridge. The nested show runs while the first video is finishing; if it replaced the stored
    // callback, first would go unanswered or next would be called twice.
    EXPECT_THAT(first.calls, ElementsAre(false));
    EXPECT_THAT(next.calls, ElementsAre(false)) << "no video was loaded for it";
}

TEST_F(SdkTest, AVideoWatchedThroughOneLongFrameStillEarnsItsReward) {
    // The app was suspended past the report limit; the network reports the whole video on the
    // first frame back.
    SDKManager* sdk = ReadyBridge();
    VideoResult r;
    sdk->ShowRewardAD("double", r.Callback());
    // A single frame 5 s longer than video and grace period together makes the network's report
    // and the handler's time limit fall due at once. The report has to win.
    engine->Frame(TestSettings().videoSeconds + NetworkADHandler::kReportGraceSeconds + 5.0);
    ASSERT_TRUE(RunUntil([&] { return !r.calls.empty(); }, 1.0));
    EXPECT_THAT(r.calls, ElementsAre(true));
    EXPECT_FALSE(LogContains("has not closed"));
}

TEST_F(SdkTest, ABridgeDestroyedMidVideoLeavesTheGameRunning) {
    SDKManager* sdk = ReadyBridge();
    DataContral::TimeScale = 1.25f;
    sdk->ShowRewardAD("gametime", [](bool) {});
    RunReal(0.5);
    eng::GameObject::Destroy(sdk->gameObject());
    Frames(1);
    // The video had set the scale to 0, and with the bridge gone nothing later would resume the
    // game, so destruction itself has to restore it.
    EXPECT_FLOAT_EQ(timeScale(), 1.25f);
    // The video still ends on the network; its reports reach nobody.
    ASSERT_TRUE(RunUntil([&] { return !network().playing(); }, 3.0));
    RunReal(0.5);
    EXPECT_EQ(finished, 0);
}

TEST_F(SdkTest, AVideoWatchedBeforeTheBridgeWentIsStillCountedWithItsPayout) {
    SDKManager* sdk = ReadyBridge();
    VideoResult r;
    sdk->ShowRewardAD("mission", r.Callback());
    ASSERT_TRUE(RunUntil([&] { return !network().playing(); }, 3.0));
    // Destroyed in the 0.2 s between the close and the callback: the reward is already earned, so
    // the answer must be delivered and not dropped with the bridge.
    eng::GameObject::Destroy(sdk->gameObject());
    RunReal(0.5);
    EXPECT_THAT(r.calls, ElementsAre(true));
    EXPECT_EQ(finished, 1) << "daily tasks count the video that was paid";
}

TEST_F(SdkTest, AShowThatFailsFinishesAsNotRewardedAndRestoresTheTimeScale) {
    SDKManager* sdk = ReadyBridge();
    DataContral::TimeScale = 1.25f;
    // Another show took the video.
    ASSERT_TRUE(network().Show(TestSettings().rewardedVideoId));
    network().SetStalled(true);
    stateChanges = 0;
    VideoResult r;
    // Calls the handler directly, because the bridge answers by itself when no video is ready and
    // the failing show would not be reached.
    sdk->ADInst->ShowVideo("exp", r.Callback());
    EXPECT_THAT(r.calls, ElementsAre(false));
    EXPECT_FLOAT_EQ(timeScale(), 1.25f);
    // A failed show refreshes the ad buttons once, where a watched video does so twice, for the
    // reward and for the close.
    EXPECT_EQ(stateChanges, 1);
    // The stored callback is cleared once it has been answered, so a later video cannot call it
    // again.
    EXPECT_EQ(sdk->ADInst->VideoCB, nullptr);
}

TEST_F(SdkTest, TheHandlerRefusesASecondShowAndKeepsTheFirst) {
    SDKManager* sdk = ReadyBridge();
    VideoResult first, second;
    sdk->ADInst->ShowVideo("size", first.Callback());
    // Both shows bypass the bridge, so the refusal comes from the handler's own guard and not from
    // the bridge's pending check.
    sdk->ADInst->ShowVideo("exp", second.Callback());
    EXPECT_THAT(second.calls, ElementsAre(false));
    EXPECT_FLOAT_EQ(timeScale(), 0.0f) << "the first video keeps the game paused";
    ASSERT_TRUE(RunUntil([&] { return !first.calls.empty(); }, 3.0));
    EXPECT_THAT(first.calls, ElementsAre(true));
    EXPECT_FLOAT_EQ(timeScale(), DataContral::TimeScale);
}

TEST_F(SdkTest, PlacementsReachTheBridgeAsGiven) {
    // Lowering is the ad button's job; the bridge passes names on unchanged.
    SDKManager* sdk = ReadyBridge();
    VideoResult r;
    sdk->ShowRewardAD("Clock", r.Callback());
    ASSERT_TRUE(RunUntil([&] { return !r.calls.empty(); }, 3.0));
    EXPECT_THAT(Sent(), ElementsAre("adclick placement=Clock", "adsuccess placement=Clock"));
}

TEST_F(SdkTest, SendEventKeepsNameAndParametersInOrder) {
    SDKManager* sdk = SDKManager::Create();
    sdk->SendEvent("load");
    sdk->SendEvent("levelend", {{"number3", "4"}, {"result", "true"}});
    EXPECT_THAT(Sent(), ElementsAre("load", "levelend number3=4 result=true"));
    sdk->TryShowInterstitialAD();
    // Asking for an interstitial adds no event to the two already sent.
    EXPECT_EQ(Sent().size(), 2u);
}
