/*
 * Runs the hub component frame by frame and checks its one second tick, autosave, free-update
 * buckets, per-frame listener lists, shader clock and scene switch. Frames takes a count and a
 * frame length, so a test decides exactly how much time passes. Ticks are counted through the
 * event bus and saves through a counter of the base fixture. The hub is created after the base
 * setup, and its static entry points work through the current instance.
 */
#include "HubFixture.h"
#include "engine/Time.h"

#include <string>
#include <vector>

namespace {

class GameSupportTest : public HubTest {
public:
    GameSupport* hub = nullptr;
    int ticks = 0;
    void SetUp() override {
        HubTest::SetUp();
        hub = MakePersistent<GameSupport>("GameSupport");
        EvtDispatcher::AddListener(Events::OnTimeChange, EvtListener(this, 0, [this](EvtArgs) { ++ticks; }));
    }
};

TEST_F(GameSupportTest, IsTheInstanceAndOutlivesSceneLoads) {
    EXPECT_EQ(GameSupport::Inst, hub);
    EXPECT_EQ(hub->FreeUpdateList.size(), 5u);
    engine->LoadSceneNow("Test");
    Frames(1);
    EXPECT_EQ(GameSupport::Inst, hub);
    eng::GameObject::Destroy(hub->gameObject());
    Frames(1);
    // The static pointer is cleared along with the component, so callers see null and not a dead
    // hub.
    EXPECT_EQ(GameSupport::Inst, nullptr);
    // Without the hub a free-update registration is refused, not a crash.
    GameSupport::AddListener_FreeUpdate(EvtListener(this, 1, [](EvtArgs) {}));
    EXPECT_TRUE(LogContains("AddListener_FreeUpdate"));
}

TEST_F(GameSupportTest, ALongFrameIsOneTick) {
    Frames(4, 0.25);
    // Four quarters of a second add up to one tick. The 3 second frame below also gives one tick
    // and not three, and the following 0.9 seconds do not complete another.
    EXPECT_EQ(ticks, 1);
    Frames(1, 3.0);
    EXPECT_EQ(ticks, 2);
    Frames(3, 0.3);  // the excess of the long frame was dropped, not carried
    EXPECT_EQ(ticks, 2);
}

TEST_F(GameSupportTest, TheAutosaveCountsTicksNotSeconds) {
    Frames(60, 3.0);  // 180 seconds, 60 ticks
    EXPECT_EQ(ticks, 60);
    // 60 ticks are not enough; the 61st saves. The count then starts over, so the next save again
    // takes 61 ticks.
    EXPECT_EQ(saves, 0);
    Frames(1, 1.0);
    EXPECT_EQ(saves, 1);
    Frames(60, 1.0);
    EXPECT_EQ(saves, 1);
    Frames(1, 1.0);
    EXPECT_EQ(saves, 2);
}

TEST_F(GameSupportTest, TimeScaleZeroStopsTicksAndFreeUpdatesButFocusAndQuitStillSave) {
    int freeRuns = 0;
    GameSupport::AddListener_FreeUpdate(EvtListener(this, 1, [&](EvtArgs) { ++freeRuns; }));
    eng::Time::set_timeScale(0);
    // 200 seconds would be ample for several autosaves if the time scale were not zero.
    Frames(200, 1.0);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(freeRuns, 0);
    engine->NotifyFocus(false);
    // Losing focus, regaining it and quitting each save once, independent of the stopped clock.
    EXPECT_EQ(saves, 1);
    engine->NotifyFocus(true);
    EXPECT_EQ(saves, 2);
    engine->NotifyQuit();
    EXPECT_EQ(saves, 3);
    EXPECT_TRUE(DataContral::Store->Has("PlayerInfo"));
}

TEST_F(GameSupportTest, FreeUpdatesRunOneBucketPerStepInRegistrationOrder) {
    std::vector<int> runs;
    for (int i = 0; i < 6; ++i) {
        GameSupport::AddListener_FreeUpdate(EvtListener(this, 10 + i, [&runs, i](EvtArgs) { runs.push_back(i); }));
    }
    ASSERT_EQ(hub->FreeUpdateList[0].size(), 2u);  // listeners 0 and 5
    for (int b = 1; b < 5; ++b) EXPECT_EQ(hub->FreeUpdateList[static_cast<std::size_t>(b)].size(), 1u);
    Frames(6, 0.025);  // a step every frame at 0.025 s
    // Listener i goes into bucket i % 5, so 0 and 5 share the first one. Six steps visit buckets 0
    // to 4 and then bucket 0 again.
    EXPECT_EQ(runs, (std::vector<int>{0, 5, 1, 2, 3, 4, 0, 5}));
    // At 120 frames a second a step comes every third frame.
    runs.clear();
    // Winds the hub back to the first bucket with no time saved up, so the nine frames below give
    // exactly three steps.
    hub->RunIndex = 0;
    hub->FreeTimeValue = 0;
    Frames(9);
    EXPECT_EQ(runs, (std::vector<int>{0, 5, 1, 2}));
}

TEST_F(GameSupportTest, RemovingAFreeUpdateTakesItOutOfEveryBucket) {
    int calls = 0;
    const EvtListener twice(this, 1, [&](EvtArgs) { ++calls; });
    GameSupport::AddListener_FreeUpdate(twice);
    GameSupport::AddListener_FreeUpdate(EvtListener(this, 2, [](EvtArgs) {}));
    GameSupport::AddListener_FreeUpdate(twice);
    GameSupport::RemoveListener_FreeUpdate(EvtListener(this, 1, nullptr));
    // The three registrations went to buckets 0, 1 and 2. Removal clears both copies of the first
    // listener but does not move the bucket for the next registration back.
    EXPECT_EQ(hub->FreeUpdateList[0].size(), 0u);
    EXPECT_EQ(hub->FreeUpdateList[1].size(), 1u);
    EXPECT_EQ(hub->FreeUpdateList[2].size(), 0u);
    Frames(10, 0.025);
    EXPECT_EQ(calls, 0);
    // Later registrations still go on from bucket 3.
    GameSupport::AddListener_FreeUpdate(twice);
    EXPECT_EQ(hub->FreeUpdateList[3].size(), 1u);
}

TEST_F(GameSupportTest, ABucketThatFailsStillHandsOnToTheNext) {
    std::vector<int> runs;
    GameSupport::AddListener_FreeUpdate(EvtListener(this, 1, [](EvtArgs) { throw std::runtime_error("unit gone"); }));
    GameSupport::AddListener_FreeUpdate(EvtListener(this, 2, [&](EvtArgs) { runs.push_back(2); }));
    EXPECT_THROW(Frames(1, 0.025), std::runtime_error);  // the hub catches nothing
    // The exception left the first bucket's step, yet this frame must run the second bucket; a hub
    // stuck on the failing one would throw again here.
    Frames(1, 0.025);
    EXPECT_EQ(runs, std::vector<int>{2});
}

TEST_F(GameSupportTest, PerFrameListsRunInOrderOverTheEntriesOfTheirStart) {
    std::vector<std::string> calls;
    const EvtListener b(this, 2, [&](EvtArgs) { calls.push_back("b"); });
    // Added before the OnUpdate entries to show that the phase decides the order, not the time of
    // registration.
    GameSupport::OnLaterUpdate.Add(EvtListener(this, 3, [&](EvtArgs) { calls.push_back("later"); }));
    GameSupport::OnUpdate.Add(EvtListener(this, 1, [&](EvtArgs) {
        calls.push_back("a");
        GameSupport::OnUpdate.Remove(EvtListener(this, 2, nullptr));                               // not called any more
        GameSupport::OnUpdate.Add(EvtListener(this, 4, [&](EvtArgs) { calls.push_back("new"); }));  // from the next
    }));
    GameSupport::OnUpdate.Add(b);
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "later"})) << "b was removed before its turn";
    calls.clear();
    // Takes out "a" so that it does not add another "new" in the coming frame.
    GameSupport::OnUpdate.Remove(EvtListener(this, 1, nullptr));
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"new", "later"}));

    int steps = 0;
    GameSupport::OnFixedUpdate.Add(EvtListener(this, 5, [&](EvtArgs) { ++steps; }));
    Frames(1, 0.1);  // five physics steps of 0.02 s
    EXPECT_EQ(steps, 5);
}

TEST_F(GameSupportTest, TheShaderClockIsARealSecondSawtooth) {
    eng::Time::set_timeScale(0);
    Frames(60);
    // The time scale is zero, yet 60 frames of 1/120 second bring the clock to 0.5, so it runs on
    // unscaled time.
    EXPECT_NEAR(hub->ScaleTimeValue, 0.5f, 1e-3f);
    Frames(59);
    EXPECT_NEAR(hub->ScaleTimeValue, 119.0f / 120.0f, 1e-3f);
    Frames(2);  // past the second: back to the start
    // 121 frames are one past the full second, and the wrapped value is at most about 1/120 =
    // 0.0083.
    EXPECT_LT(hub->ScaleTimeValue, 0.01f);
}

TEST_F(GameSupportTest, ASceneSwitchRunsItsStartActionOnce) {
    engine->RegisterScene("Play", [] {});
    int started = 0;
    GameSupport::LoadScene("Play", [&] { ++started; });
    // The name changes at once, while the active scene is checked only after a frame. The action
    // waits until RunSceneStartCB runs it and forgets it, which makes the second call do nothing.
    EXPECT_EQ(GameSupport::SceneName, "Play");
    Frames(1);
    EXPECT_EQ(engine->activeScene().name(), "Play");
    GameSupport::RunSceneStartCB();
    GameSupport::RunSceneStartCB();
    EXPECT_EQ(started, 1);
    // A switch without an action is allowed, and running the start callback then leaves the count
    // alone.
    GameSupport::LoadScene("Play", nullptr);
    GameSupport::RunSceneStartCB();
    EXPECT_EQ(started, 1);
}

}  // namespace
