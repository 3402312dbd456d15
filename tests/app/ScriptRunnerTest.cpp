/*
 * Runs short scripts against a small test panel and checks the outcome from the game's side:
 * clicks, pointer and key readings, clocks, log and dumped state. Text goes through the fixture's
 * Run, which parses it and hands it to the runner; the status is 0 on success and 1 on failure,
 * and failure() then gives the line number, the line and the reason. Wrong wording or ranges are
 * found before the first line runs, while trouble with the scene, such as a hidden widget, shows
 * when its line is reached. Runs within one test share the scene and the click count, so their
 * order matters.
 */
#include "ScriptRunnerFixture.h"

#include "engine/Button.h"
#include "engine/Joystick.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/WidgetLookup.h"
#include "ui/BasePanel.h"

#include <filesystem>
#include <fstream>

namespace {

// A panel with a button (and its label), a disabled button, a hidden image and a button that
// takes no pointer.
class ProbePanel : public BasePanel {
public:
    static constexpr std::string_view kTypeName{"ProbePanel"};
    std::string_view TypeName() const override { return kTypeName; }
};
// A full-screen shade in front of whatever was opened before it.
class CoverPanel : public BasePanel {
public:
    static constexpr std::string_view kTypeName{"CoverPanel"};
    std::string_view TypeName() const override { return kTypeName; }
};

// Records the pointer and the space key as the game's code reads them each frame.
class PointerTrace : public eng::Component {
public:
    // One entry for each frame the pointer is down, so the size times kFrame is the time it was
    // held.
    std::vector<glm::vec2> held;
    std::vector<glm::vec2> downs, ups;
    int keyDowns = 0, keyUps = 0, keyHeldFrames = 0;

    void Update() override {
        const eng::Input& in = eng::Engine::Get().input();
        if (in.GetPointerDown()) downs.push_back(in.pointerPosition());
        if (in.GetPointer()) held.push_back(in.pointerPosition());
        if (in.GetPointerUp()) ups.push_back(in.pointerPosition());
        keyDowns += in.GetKeyDown("space");
        keyUps += in.GetKeyUp("space");
        keyHeldFrames += in.GetKey("space");
    }
};

// Puts a ProbePanel on the UI and counts the clicks on its Root/Go. CoverPanel is registered but
// not opened, so a test that needs something in front opens it itself.
class ScriptRunnerProbeTest : public ScriptRunnerTest {
public:
    void SetUp() override {
        ScriptRunnerTest::SetUp();
        RegisterPanel<ProbePanel>([](eng::GameObject& root) {
            eng::GameObject& plate = *AddImage(root, "Root", {0, 0}, {900, 1400})->gameObject();
            eng::GameObject& go = *AddImage(plate, "Go", {0, 300}, {400, 160})->gameObject();
            go.AddComponent<eng::Button>();
            auto* label = eng::RectTransform::Create("Label", go.transform())->gameObject()->AddComponent<eng::Text>();
            label->set_text("出发");
            // A press at the label's centre has to land on Go's own image, so the text must not
            // catch it; the second tap of the first test relies on this.
            label->raycastTarget = false;
            AddImage(plate, "Off", {0, 0}, {400, 160})->gameObject()->AddComponent<eng::Button>()->set_interactable(false);
            AddImage(plate, "Hidden", {0, -300}, {400, 160})->gameObject()->SetActive(false);
            // A button whose picture takes no pointer: a press at its centre lands on the plate.
            eng::Image* bare = AddImage(plate, "Bare", {0, -550}, {400, 160});
            bare->raycastTarget = false;
            bare->gameObject()->AddComponent<eng::Button>();
        });
        RegisterPanel<CoverPanel>([](eng::GameObject& root) { AddImage(root, "Shade", {0, 0}, {1080, 2340}); });
        probe = ui->Add<ProbePanel>();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so neither the next line
        // nor a test works with a null panel.
        ASSERT_NE(probe, nullptr);
        eng::WidgetLookup::Find<eng::Button>(*probe->transform(), "Root/Go")->onClick.AddListener([this] { ++clicks; });
    }

    BasePanel* probe = nullptr;
    int clicks = 0;
};

TEST_F(ScriptRunnerProbeTest, TapsReachTheWidgetThroughTheEventSystem) {
    // Both taps count on the same button, the first aimed at Go and the second at the label inside
    // it; expect-text on Go reads that label too.
    EXPECT_EQ(Run("tap ProbePanel/Root/Go\n"
                  "tap ProbePanel/Root/Go/Label   # the label is part of its button\n"
                  "expect-text ProbePanel/Root/Go == 出发\n"
                  "expect-active ProbePanel/Root/Hidden false\n"),
              0)
        << runner->failure();
    EXPECT_EQ(clicks, 2);
}

TEST_F(ScriptRunnerProbeTest, ALineThatFailsStopsTheRunWithItsNumberAndReason) {
    struct Case {
        const char* script;
        const char* failure;
    };
    const Case cases[] = {
        {"frames 1\ntap ProbePanel/Root/Off", "line 2: tap ProbePanel/Root/Off: not interactable"},
        {"tap ProbePanel/Root/Hidden", "line 1: tap ProbePanel/Root/Hidden: not active"},
        {"tap ProbePanel/Root/Bare",
         "line 1: tap ProbePanel/Root/Bare: takes no pointer at its centre: a press there goes to ProbePanel/Root behind it"},
        {"dump no-such-dir/state.json", "line 1: dump no-such-dir/state.json: cannot write 'no-such-dir/state.json': No such file or directory"},
        {"tap ProbePanel/Root/Close", "line 1: tap ProbePanel/Root/Close: no widget Root/Close under ProbePanel"},
        {"\n# nothing yet\ntap ShopPanel/Root/Buy", "line 3: tap ShopPanel/Root/Buy: no open panel ShopPanel"},
        {"hold ProbePanel/Root/Off 1", "line 1: hold ProbePanel/Root/Off 1: not interactable"},
        {"expect-text ProbePanel/Root/Go == 到达", "line 1: expect-text ProbePanel/Root/Go == 到达: shows \"出发\""},
        {"expect-active ProbePanel/Root/Hidden true", "line 1: expect-active ProbePanel/Root/Hidden true: is not active"},
        {"expect panels contains CoverPanel", "line 1: expect panels contains CoverPanel: is [\"ProbePanel\"]"},
        {"expect save.GameInfo.GameDays == 1", "line 1: expect save.GameInfo.GameDays == 1: save.GameInfo is null, which has no field 'GameDays'"},
        {"joystick 0.5 0", "line 1: joystick 0.5 0: the scene has no joystick"},
        {"screenshot shot.png", "line 1: screenshot shot.png: screenshots need the window; this run is headless"},
        {"until timeScale == 2 0.25", "line 1: until timeScale == 2 0.25: still is 1 after 0.25 s"},
        {"exp 10", "line 1: exp 10: no game is running"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // All cases go through one runner, so a failed run must leave it able to take the next
        // script and to report that script's own reason.
        EXPECT_EQ(Run(c.script), 1);
        EXPECT_EQ(runner->failure(), c.failure);
        EXPECT_TRUE(LogContains(c.failure)) << "the reason is logged";
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(ScriptRunnerProbeTest, MistakesAnywhereInTheScriptAreFoundBeforeTheFirstLineRuns) {
    struct Case {
        const char* script;
        const char* failure;
    };
    // Each script opens with a valid frames 10, so a runner that checked its lines one at a time
    // would move the frame counter before it met the bad second line.
    const Case cases[] = {
        {"frames 10\njump 3", "line 2: jump 3: unknown command 'jump'"},
        {"frames 10\nwait soon", "line 2: wait soon: 'soon' is not a number (seconds)"},
        {"frames 10\nwait", "line 2: wait: usage: wait S"},
        {"frames 10\nexpect-text ProbePanel/Root/Go == 出 发", "line 2: expect-text ProbePanel/Root/Go == 出 发: usage: expect-text"},
        {"frames 10\nexpect-text ProbePanel/Root/Go == \"出发", "line 2: expect-text ProbePanel/Root/Go == \"出发: a quoted value has no closing \""},
        {"frames 10\nexpect score == 1", "line 2: expect score == 1: no state section 'score'"},
        {"frames 10\nexpect frame ~ 1", "line 2: expect frame ~ 1: '~' is not one of == != < <= > >= contains"},
        {"frames 10\npress 0.5 1.5", "line 2: press 0.5 1.5: Y must be from 0 to 1, got 1.5"},
        {"frames 10\nclock +-5", "line 2: clock +-5: '+-5' is not a whole number (seconds)"},
        {"frames 10\nkey space sideways", "line 2: key space sideways: 'sideways' is not one of down|up"},
        {"frames 10\nads full", "line 2: ads full: 'full' is not one of ready|empty|skip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const std::int64_t before = frame();
        EXPECT_EQ(Run(c.script), 1);
        // With start 0, rfind can match at the very beginning alone, so this is a prefix test; an
        // expected text may stop early, as "usage: expect-text" does.
        EXPECT_EQ(runner->failure().rfind(c.failure, 0), 0u) << runner->failure();
        EXPECT_EQ(frame(), before) << "no line ran";
    }
}

TEST_F(ScriptRunnerProbeTest, APanelInFrontCoversTheWidgetUntilItCloses) {
    ASSERT_NE(ui->Add<CoverPanel>(), nullptr);
    EXPECT_EQ(Run("tap ProbePanel/Root/Go"), 1);
    EXPECT_EQ(runner->failure(), "line 1: tap ProbePanel/Root/Go: covered by CoverPanel/Shade");
    EXPECT_EQ(clicks, 0);
    ui->Close<CoverPanel>(true);
    EXPECT_EQ(Run("frames 1\ntap ProbePanel/Root/Go"), 0) << runner->failure();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScriptRunnerProbeTest, PointerAndKeyCommandsGoThroughTheEngineInput) {
    auto* trace = eng::GameObject::Create("Trace")->AddComponent<PointerTrace>();
    // Key names are matched without regard to case: SPACE goes down and space comes up as one key.
    ASSERT_EQ(Run("press 0.5 0.25\n"
                  "drag 0.1 0.2 0.9 0.8 0.5\n"
                  "key SPACE down\nframes 3\nkey space up\n"),
              0)
        << runner->failure();
    // Normalised, top-left origin in the script; pixels, bottom-left origin in the input.
    ASSERT_EQ(trace->downs.size(), 2u);
    // 0.5 * 1080 = 540, and Y is turned over: (1 - 0.25) * 2340 = 1755. The drag likewise starts
    // at 108 and (1 - 0.2) * 2340 = 1872.
    EXPECT_EQ(trace->downs[0], glm::vec2(540, 1755));
    EXPECT_EQ(trace->ups[0], glm::vec2(540, 1755));
    EXPECT_EQ(trace->downs[1], glm::vec2(108, 1872));
    ASSERT_EQ(trace->ups.size(), 2u);
    EXPECT_EQ(trace->ups[1], glm::vec2(972, 468));
    // The drag: the press frame, then 0.5 s of frames moving steadily to the end point.
    const std::vector<glm::vec2> drag(trace->held.begin() + 1, trace->held.end());
    // The press gave one held frame, which the copy above leaves out. The drag should then hold 1
    // + 0.5 * 120 = 61 frames, give or take 2.
    EXPECT_NEAR(static_cast<double>(drag.size()), 1 + 0.5 / kFrame, 2.0);
    for (std::size_t i = 1; i < drag.size(); ++i) EXPECT_GE(drag[i].x, drag[i - 1].x);
    EXPECT_EQ(drag.back(), glm::vec2(972, 468));
    // Halfway in time is halfway along the path: (108 + 972) / 2 = 540. One frame moves 864 / 60 =
    // 14.4 pixels, so 20 allows for about one frame of offset.
    EXPECT_NEAR(drag[drag.size() / 2].x, 540.0f, 20.0f);
    EXPECT_EQ(trace->keyDowns, 1);
    EXPECT_EQ(trace->keyUps, 1);
    // One more than the three of frames 3, because a key command takes a frame itself.
    EXPECT_EQ(trace->keyHeldFrames, 4);
}

TEST_F(ScriptRunnerProbeTest, HoldKeepsTheFingerOnTheWidgetForItsSeconds) {
    auto* trace = eng::GameObject::Create("Trace")->AddComponent<PointerTrace>();
    ASSERT_EQ(Run("hold ProbePanel/Root/Go 0.5"), 0) << runner->failure();
    EXPECT_NEAR(static_cast<double>(trace->held.size()) * kFrame, 0.5, 2 * kFrame);
    EXPECT_EQ(clicks, 1) << "released over the button";
}

TEST_F(ScriptRunnerProbeTest, JoystickCommandsDriveTheScenesStickAndFailWhileItIsHidden) {
    eng::Image* area = AddImage(*ui->Root->gameObject(), "Area", {0, -500}, {1000, 1000}, eng::Color(0));
    auto* stick = area->gameObject()->AddComponent<eng::Joystick>();
    stick->background = AddImage(*area->gameObject(), "Ring", {0, 0}, {400, 400})->rectTransform();
    stick->handle = AddImage(*stick->background->gameObject(), "Knob", {0, 0}, {120, 120})->rectTransform();

    // The value is read after two more frames, so the stick must stay pushed until release lets go
    // of it.
    ASSERT_EQ(Run("joystick 0.3 -0.4\nframes 2"), 0) << runner->failure();
    EXPECT_EQ(stick->value(), glm::vec2(0.3f, -0.4f));
    EXPECT_TRUE(stick->isHeld());
    ASSERT_EQ(Run("release"), 0) << runner->failure();
    EXPECT_EQ(stick->value(), glm::vec2(0.0f));
    EXPECT_EQ(Run("joystick 1.5 0"), 1);
    EXPECT_EQ(runner->failure(), "line 1: joystick 1.5 0: X must be from -1 to 1, got 1.5");
    // The component is still in the scene, so the reason differs from "the scene has no joystick".
    stick->Hide();
    EXPECT_EQ(Run("joystick 1 0"), 1);
    EXPECT_EQ(runner->failure(), "line 1: joystick 1 0: the joystick is hidden");
    EXPECT_EQ(stick->value(), glm::vec2(0.0f));
}

TEST_F(ScriptRunnerProbeTest, WaitsCountScaledOrUnscaledTime) {
    struct Case {
        float timeScale;
        const char* script;
        double scaled;    // seconds of scaled time it takes
        double unscaled;  // seconds of unscaled time it takes
    };
    // At a time scale of 0.5, wait 0.5 needs 1 s of unscaled time, while waitreal 0.5 moves scaled
    // time on by 0.25 s. frames 30 is 30 / 120 = 0.25 s. The frame number in the until case is out
    // of reach, so that case runs to its limit.
    const Case cases[] = {
        {1.0f, "wait 0.5", 0.5, 0.5},
        {0.5f, "wait 0.5", 0.5, 1.0},
        {0.5f, "waitreal 0.5", 0.25, 0.5},
        {0.0f, "waitreal 1", 0.0, 1.0},
        {1.0f, "frames 30", 0.25, 0.25},
        {1.0f, "until frame >= 1000000 0.5", 0.5, 0.5},
    };
    ASSERT_EQ(Run("frames 1"), 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        eng::Time::set_timeScale(c.timeScale);
        const double scaled = engine->time().time, unscaled = engine->time().unscaledTime;
        // The status is left unchecked because the until case is meant to time out and return 1;
        // the time taken is what counts.
        Run(c.script);
        EXPECT_NEAR(engine->time().time - scaled, c.scaled, 1e-6);
        EXPECT_NEAR(engine->time().unscaledTime - unscaled, c.unscaled, 1e-6);
    }
}

TEST_F(ScriptRunnerProbeTest, UntilStopsInTheFrameItsExpectationHolds) {
    // The expect after the first until sees frame 30, so until ends in the frame where its
    // condition first holds. The last until has a limit of 0 s and passes because the condition is
    // tested before a frame is run.
    ASSERT_EQ(Run("until frame >= 30 1\nexpect frame == 30\nuntil frame >= 30 0   # holds already: no frame"), 0)
        << runner->failure();
    EXPECT_EQ(frame(), 30);
}

TEST_F(ScriptRunnerProbeTest, DumpWritesEverySectionAndTheGameplayCanAddItsOwn) {
    // Added after SetUp built the runner, so the runner has to look at the fixture's sections when
    // a line runs, not at a copy from its construction.
    state.Set("game", [] { return nlohmann::json{{"started", true}, {"timer", 42.5}}; });
    // The process id keeps test processes that run at the same time from sharing one file.
    const std::filesystem::path file = std::filesystem::temp_directory_path() / ("runner-dump-" + std::to_string(::getpid()) + ".json");
    ASSERT_EQ(Run("frames 2\n"
                  "expect game.started == true\n"
                  "expect game.timer > 42\n"
                  "dump " + file.string()),
              0)
        << runner->failure();
    std::ifstream in(file);
    // With exceptions off, bad JSON gives a discarded value, which is no object and so fails the
    // ASSERT below instead of throwing.
    const nlohmann::json dumped = nlohmann::json::parse(in, nullptr, false);
    std::filesystem::remove(file);
    ASSERT_TRUE(dumped.is_object());
    for (const char* key : {"scene", "frame", "time", "timeScale", "panels", "save", "game", "player", "events", "log"})
        EXPECT_TRUE(dumped.contains(key)) << key;
    EXPECT_EQ(dumped["scene"], "Test");
    EXPECT_EQ(dumped["frame"], 3);
    EXPECT_EQ(dumped["panels"], nlohmann::json::array({"ProbePanel"}));
    EXPECT_EQ(dumped["game"]["timer"], 42.5);
    EXPECT_TRUE(dumped["player"].is_null());
    EXPECT_TRUE(dumped["events"].is_array());
    ASSERT_TRUE(dumped["log"].is_array());
    EXPECT_LE(dumped["log"].size(), AppState::kLogLines);
    // The newest entry belongs to the dump itself, so the runner must log a line before it carries
    // it out.
    EXPECT_NE(dumped["log"].back().get<std::string>().find("script line 4: dump"), std::string::npos);
}

TEST_F(ScriptRunnerProbeTest, ClockAndFocusReachTheWallClockAndTheComponents) {
    struct FocusTrace : eng::Component {
        std::vector<bool> seen;
        void OnApplicationFocus(bool focused) override { seen.push_back(focused); }
    };
    auto* focus = eng::GameObject::Create("Focus")->AddComponent<FocusTrace>();
    // Pinned so that the clock cannot move on during the run and the sum below is exact: 86400 -
    // 400 = 86000. The fixture resets it in TearDown.
    WallClock::Pin(1'700'000'000);
    // quit ends the run as a success, so the status is 0 although frames 100 is not played out.
    ASSERT_EQ(Run("clock +86400\nclock -400\nfocus lost\nfocus gained\nquit\nframes 100"), 0) << runner->failure();
    EXPECT_EQ(WallClock::Now(), 1'700'000'000 + 86'000);
    EXPECT_EQ(focus->seen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(runner->quit());
    EXPECT_TRUE(engine->quitRequested());
    EXPECT_LT(frame(), 100) << "nothing runs after quit";
}

}  // namespace
