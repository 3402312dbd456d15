#pragma once
#include "UiFixture.h"

#include "engine/AdSystem.h"
#include "engine/Resources.h"
#include "model/DataContral.h"
#include "model/EvolveModel.h"
#include "model/ProgressionFixture.h"
#include "present/UI_3D.h"
#include "sdk/SDKManager.h"
#include "sdk/SdkFixture.h"
#include "ui/ProgressUI.h"
#include "ui/screens/BossPanel.h"
#include "ui/screens/ClockPanel.h"
#include "ui/screens/DeathPanel.h"
#include "ui/screens/GamePanel.h"
#include "ui/screens/ScreenTemplates.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

// The game screens over their shipped layouts, a world over a fresh save with the shipped tables
// (the tutorial already played), and the ad bridge on quick test videos when a test asks.
class GameScreensTest : public UiTest {
public:
    void SetUp() override {
        UiTest::SetUp();
        UI_3D::ResetHooks();
        engine->resources().SetRoot(SLIME_RESOURCE_DIR);
        RegisterGameScreens(engine->resources());
        WorldModel& world = ProgressionTest::MakePlayer();
        world.InitData(*world.Info);
        DataContral::playerData->ShowNewTutorial = false;
    }
    void TearDown() override {
        UiTest::TearDown();
        UI_3D::ResetHooks();
    }

    // The game-time attribute the HUD starts from.
    static void SetGameTime(float seconds) { DataContral::EvolveSystem()->AttributeValues[AttributeType::GameTime] = seconds; }

    // Scaled seconds in frames of 1/120 s.
    void Run(double seconds) { Frames(static_cast<int>(std::lround(seconds * 120.0))); }

    // Frames until the HUD's timer has just ticked, so the next tick is a second away.
    void UntilTick(const GamePanel* hud) {
        const float t = hud->GameTime;
        for (int i = 0; i < 240 && hud->GameTime == t; ++i) Frames(1);
    }

    // The bridge with a video loaded (mode decides how videos end).
    SDKManager* ReadyBridge() {
        eng::AdSystem::Get().Configure(SdkTest::TestSettings());
        SDKManager* sdk = SDKManager::Create();
        sdk->Init();
        RunReal(SdkTest::TestSettings().loadDelay + 0.1);
        EXPECT_TRUE(sdk->IsRewardADReady());
        return sdk;
    }
    void RunReal(double seconds) {
        const double until = engine->time().unscaledTime + seconds - 1e-9;
        while (engine->time().unscaledTime < until) Frames(1);
    }
    // Frames until done() holds or seconds of real time passed; whether it held.
    template <class F>
    bool RunUntil(F done, double seconds) {
        const double until = engine->time().unscaledTime + seconds;
        while (!done() && engine->time().unscaledTime < until) Frames(1);
        return done();
    }
    // Until a requested video has played and its answer came back.
    void WatchVideo() { RunReal(SdkTest::TestSettings().videoSeconds + SDKManager::kCallbackDelay + 0.2); }

    static int Sent(const std::string& name) {
        int n = 0;
        if (SDKManager::Inst) {
            for (const AnalyticsEvent& e : SDKManager::Inst->Analytics().Recent()) n += e.name == name;
        }
        return n;
    }

    // A click on a panel's button, as the pointer makes it.
    void Click(const eng::Component* widget) { Tap(Center(widget)); }
};
