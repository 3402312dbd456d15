/*
 * Runs short scripts through the whole game on the demo scene and checks what comes back: the exit
 * status, the captured log, the dumped state and the clocks. Status 0 means that the script ran to
 * its end or quit, 1 that a line failed, 2 that start-up was refused. The app stays up after
 * RunScript, which lets a test read the engine afterwards.
 */
#include "AppFixture.h"

#include "engine/Engine.h"

namespace {

// The demo scene opens with its screen and the greeting popup over it.
constexpr std::string_view kCloseGreeting = "tap DemoPopup/BackGround\n";
constexpr std::string_view kStartVideo =
    "tap DemoPopup/BackGround\n"
    "tap DemoPanel/Root/Middle/Start\n"
    "until ads.ready == true 5\n"
    "tap DemoVideoPanel/Root/Video\n";

TEST_F(AppTest, AFailingLineEndsTheRunWithStatusOneAndItsNumberAndReason) {
    struct Case {
        std::string script;
        std::string failure;
    };
    // One case for each way to fail: an unknown command, a missing widget, a widget under another
    // one, and a value that differs. The second closes the greeting first, so its failing line is
    // number 2.
    const Case cases[] = {
        {"frames 2\nspin 3\n", "line 2: spin 3: unknown command 'spin'"},
        {std::string(kCloseGreeting) + "tap DemoPanel/Root/Middle/Go\n", "line 2: tap DemoPanel/Root/Middle/Go: no widget Root/Middle/Go under DemoPanel"},
        {"tap DemoPanel/Root/Middle/Start\n", "line 1: tap DemoPanel/Root/Middle/Start: covered by DemoPopup/BackGround"},
        {"expect save.PlayerInfo.WorldInfos.0.Currency.0 == 100\n", "line 1: expect save.PlayerInfo.WorldInfos.0.Currency.0 == 100: is 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // The log is kept from run to run within a test; without this the count of 1 would take in
        // earlier cases.
        logged.clear();
        EXPECT_EQ(RunScript(c.script), 1);
        EXPECT_EQ(Logged(c.failure), 1) << "the reason is logged once";
    }
}

TEST_F(AppTest, AScriptThatSucceedsEndsWithStatusZeroAfterItsLastLine) {
    EXPECT_EQ(RunScript(std::string(kCloseGreeting) + "expect panels == [\"DemoPanel\"]\nframes 5\n"), 0);
    // The initial frame, the tap's two and five more; no frames after the last line.
    EXPECT_EQ(app->engine().time().frameCount, 8);
}

TEST_F(AppTest, AVideoPausesScaledTimeWhichWaitCannotPassButWaitrealCan) {
    // A 60 s video outlasts both the 2 s of waitreal and the 30 s after which wait gives up, so
    // time stands still through all the checks.
    options.adOverrides.push_back({"--ad-video-seconds", "VideoSeconds", "60"});
    EXPECT_EQ(RunScript(std::string(kStartVideo) +
                        "expect timeScale == 0\n"
                        "dump " + File("paused.json") + "\n"
                        "waitreal 2\n"
                        "dump " + File("later.json") + "\n"
                        "wait 1\n"),
              1);
    // ReadJson does not throw on a missing or broken dump but returns a value that is no object,
    // hence the check before the fields are read.
    const nlohmann::json paused = ReadJson("paused.json"), later = ReadJson("later.json");
    ASSERT_TRUE(paused.is_object() && later.is_object());
    EXPECT_EQ(later["time"], paused["time"]);
    EXPECT_NEAR(later["unscaledTime"].get<double>() - paused["unscaledTime"].get<double>(), 2.0, 1e-6);
    // wait gave up after 30 s of standing time and said what to use instead.
    const eng::TimeState& t = app->engine().time();
    EXPECT_DOUBLE_EQ(t.time, paused["time"].get<double>());
    EXPECT_NEAR(t.unscaledTime - later["unscaledTime"].get<double>(), 30.0, 0.02);
    EXPECT_EQ(Logged("line 9: wait 1: the time scale is 0"), 1);
    EXPECT_EQ(Logged("use waitreal S to wait through a pause, or until PATH OP VALUE S"), 1);
}

TEST_F(AppTest, AWatchedVideoShowsItsRewardAndItsEventsReachTheState) {
    // The time scale going back to 1 marks the end of the video; the half second after it, in real
    // time, leaves room for the reward text and the second event.
    EXPECT_EQ(RunScript(std::string(kStartVideo) +
                        "expect events.0.name == adclick\n"
                        "expect events.0.params.placement == demo_coins\n"
                        "until timeScale == 1 10\n"
                        "waitreal 0.5\n"
                        "expect-text DemoVideoPanel/Root/Result == \"奖励到账：金币 +100\"\n"
                        "expect events.1.name == adsuccess\n"),
              0);
}

TEST_F(AppTest, ClockMovesTheWallClockTheCalendarReadsAndQuitSavesIt) {
    // 86400 s is one day, and the game counts it at the next focus gained: GameDays goes from 1 to
    // 2. The line after quit would fail if it ran, so status 0 also shows that it was skipped.
    EXPECT_EQ(RunScript("focus gained\n"
                        "expect save.GameInfo.GameDays == 1\n"
                        "clock +86400\n"
                        "focus gained\n"
                        "expect save.GameInfo.GameDays == 2\n"
                        "quit\n"
                        "expect save.GameInfo.GameDays == 99   # after quit: not run\n"),
              0);
    EXPECT_EQ(Logged("lines after it do not run"), 1);
    // The next launch reads what the quit saved (its clock is back to now, before the saved day).
    EXPECT_EQ(RunScript("expect save.GameInfo.GameDays == 2\n"), 0);
}

TEST_F(AppTest, AnUnknownSceneOrAnUnreadableScriptStopsStartUpWithStatusTwo) {
    options.scene = "Nowhere";
    EXPECT_EQ(RunScript("frames 1\n"), 2);
    options.scene = "Demo";
    // Built by hand, because RunScript would write a script file and point options.script at it.
    // The old app is destroyed first, before the new one is constructed.
    app.reset();
    options.script = (dir / "missing.script").string();
    app = std::make_unique<App>(options);
    EXPECT_EQ(app->Start(), std::optional<int>(2));
}

}  // namespace
