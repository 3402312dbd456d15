#pragma once
#include "app/AppState.h"
#include "app/Autoplay.h"
#include "app/FrameLoop.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "app/StateSections.h"
#include "core/WallClock.h"
#include "platform/Window.h"
#include "ui/UiFixture.h"

#include <memory>
#include <string_view>

// The script runner over a UI test scene (a 1080 x 2340 screen, the event system, a UIRoot),
// stepping fixed 1/120 s frames headless, with the app's state sections.
class ScriptRunnerTest : public UiTest {
public:
    void SetUp() override {
        UiTest::SetUp();
        WallClock::Reset();
        window = plat::CreateNullWindow(settings.screenWidth, settings.screenHeight);
        loop = std::make_unique<FrameLoop>(*engine, *window, kFrame, true, false);
        state = AppState::Sections(*engine);
        runner = std::make_unique<ScriptRunner>(*engine, *loop, state, autoplay);
    }
    void TearDown() override {
        runner.reset();
        loop.reset();
        UiTest::TearDown();
        WallClock::Reset();
    }

    int Run(std::string_view text) { return runner->Run(Script::Parse(text)); }
    std::int64_t frame() const { return engine->time().frameCount; }

    static constexpr double kFrame = 1.0 / 120.0;
    std::unique_ptr<plat::Window> window;
    std::unique_ptr<FrameLoop> loop;
    StateSections state;
    Autoplay autoplay;
    std::unique_ptr<ScriptRunner> runner;
};
