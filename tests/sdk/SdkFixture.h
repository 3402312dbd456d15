#pragma once
#include "core/CoreFixture.h"
#include "core/EvtDispatcher.h"
#include "core/WallClock.h"
#include "engine/AdSystem.h"
#include "engine/Time.h"
#include "model/DataContral.h"
#include "sdk/SDKManager.h"

#include <string>
#include <vector>

// A fresh engine with the ad service on quick test settings (videos load in 0.5 s and play 2 s),
// clean statics, and the two ad events counted.
class SdkTest : public CoreTest {
public:
    static eng::AdSettings TestSettings() {
        eng::AdSettings s;
        s.appId = "devapp00000001";
        s.appKey = "0123456789abcdef0123456789abcdef0";
        s.rewardedVideoId = "devvideo000001";
        s.loadDelay = 0.5;
        s.videoSeconds = 2.0;
        return s;
    }

    void SetUp() override {
        EvtDispatcher::RemoveAllListener();
        DataContral::Reset();
        WallClock::Reset();
        WallClock::Pin(1710072000);
        CoreTest::SetUp();
        eng::AdSystem::Get().Configure(TestSettings());
        EvtDispatcher::AddListener(Events::OnFinishRewardVideo, EvtListener(this, 0, [this](EvtArgs) { ++finished; }));
        EvtDispatcher::AddListener(Events::OnRewardADStateChange, EvtListener(this, 1, [this](EvtArgs) { ++stateChanges; }));
    }
    void TearDown() override {
        CoreTest::TearDown();
        EXPECT_EQ(SDKManager::Inst, nullptr) << "the bridge outlived its engine";
        EvtDispatcher::RemoveAllListener();
        DataContral::Reset();
        WallClock::Reset();
    }

    eng::AdNetwork& network() { return eng::AdSystem::Get().network(); }
    float timeScale() const { return engine->time().timeScale; }
    double now() const { return engine->time().unscaledTime; }

    // The bridge, started, with its first video loaded.
    SDKManager* ReadyBridge() {
        SDKManager* sdk = SDKManager::Create();
        sdk->Init();
        RunReal(TestSettings().loadDelay + 0.1);
        EXPECT_TRUE(sdk->IsRewardADReady());
        return sdk;
    }
    // Frames of 1/120 s until seconds of real time have passed.
    void RunReal(double seconds) {
        const double until = now() + seconds - 1e-9;
        while (now() < until) Frames(1);
    }
    // Frames until done() holds or seconds of real time passed; whether it held.
    template <class F>
    bool RunUntil(F done, double seconds) {
        const double until = now() + seconds;
        while (!done() && now() < until) Frames(1);
        return done();
    }

    // The analytics events sent so far, as "name placement=... result=...".
    static std::vector<std::string> Sent() {
        std::vector<std::string> out;
        for (const AnalyticsEvent& e : SDKManager::Inst->Analytics().Recent()) {
            std::string line = e.name;
            for (const auto& [k, v] : e.params) line += " " + k + "=" + v;
            out.push_back(line);
        }
        return out;
    }

    int finished = 0;
    int stateChanges = 0;
};

// A rewarded-video callback that records each call and when it came.
struct VideoResult {
    std::vector<bool> calls;
    double at = -1.0;
    auto Callback() {
        return [this](bool ok) {
            calls.push_back(ok);
            at = eng::Engine::Get().time().unscaledTime;
        };
    }
};
