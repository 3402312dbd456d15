/*
 * Drives the engine's clocks, input, random numbers, log and services with chosen frame lengths or
 * calls, and compares the resulting counts and values. The time cases run on the shared fixture,
 * the input and random cases use plain objects, and the service case builds its own engine so that
 * it can watch the engine being destroyed. The log is static state, so its case resets it before
 * and after use.
 */
#include "EngineFixture.h"

#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/Time.h"

namespace {

class Ticker : public eng::Component {
public:
    int fixed = 0;
    int updates = 0;
    float fixedDelta = 0.0f;
    void FixedUpdate() override {
        ++fixed;
        // Inside a fixed step deltaTime has to report the step length of 0.02, not the scaled
        // frame time, so the value is taken here rather than after the frame.
        fixedDelta = eng::Time::deltaTime();
    }
    void Update() override { ++updates; }
};

using TimeTest = EngineTest;

TEST_F(TimeTest, FixedStepsFollowScaledTime) {
    struct Case {
        const char* name;
        float timeScale;
        double frame;
        int frames;
        int fixedSteps;
    };
    // Fixed steps come from scaled time in units of 0.02 s: 12 frames of 1/120 s make 0.1 s, hence
    // 5 steps. The 5 s frame is clamped to a third of a second, which would hold 16 steps, and the
    // cap leaves 8.
    const Case cases[] = {
        {"120 fps: a step every 2.4 frames", 1.0f, 1.0 / 120.0, 12, 5},
        {"30 fps: one or two steps a frame", 1.0f, 1.0 / 30.0, 3, 5},
        {"half speed", 0.5f, 0.02, 10, 5},
        {"paused", 0.0f, 0.02, 10, 0},
        {"a long frame is clamped and capped", 1.0f, 5.0, 1, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is already set up when the body begins, so it is torn down first. Rebuilding
        // it keeps leftover step time and the last time scale from shifting the next case's
        // counts.
        TearDown();
        SetUp();
        auto* tick = eng::GameObject::Create("t")->AddComponent<Ticker>();
        eng::Time::set_timeScale(c.timeScale);
        Frames(c.frames, c.frame);
        EXPECT_EQ(tick->fixed, c.fixedSteps);
        EXPECT_EQ(tick->updates, c.frames);
        if (tick->fixed) {
            EXPECT_FLOAT_EQ(tick->fixedDelta, 0.02f);
        }
    }
}

TEST_F(TimeTest, ClocksAdvanceByKind) {
    eng::Time::set_timeScale(0.5f);
    Frames(10, 0.1);
    // Ten frames of 0.1 s are one unscaled second and, at half speed, 0.5 s of scaled time.
    EXPECT_NEAR(eng::Time::time(), 0.5f, 1e-4f);
    EXPECT_NEAR(eng::Time::unscaledTime(), 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(eng::Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(eng::Time::unscaledDeltaTime(), 0.1f);
    EXPECT_EQ(eng::Time::frameCount(), 10);
    Frames(1, 2.0);  // clamped to a third of a second before scaling
    EXPECT_NEAR(eng::Time::deltaTime(), 0.5f / 3.0f, 1e-5f);
    // A negative scale is stored as zero, so scaled time cannot run backwards.
    eng::Time::set_timeScale(-3.0f);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
}

TEST(InputTest, EdgesLastOneFrame) {
    eng::Input in;
    in.PointerDown({10, 20});
    in.KeyDown("escape");
    EXPECT_TRUE(in.GetPointerDown());
    EXPECT_TRUE(in.GetPointer());
    EXPECT_TRUE(in.GetKeyDown("escape"));
    // Ending the frame clears the down edges but not the held state, which lasts until the
    // matching up call.
    in.EndFrame();
    EXPECT_FALSE(in.GetPointerDown());
    EXPECT_TRUE(in.GetPointer());
    EXPECT_TRUE(in.GetKey("escape"));
    EXPECT_FALSE(in.GetKeyDown("escape"));
    in.PointerMove({30, 40});
    in.PointerUp({30, 40});
    in.KeyUp("escape");
    EXPECT_TRUE(in.GetPointerUp());
    EXPECT_FALSE(in.GetPointer());
    EXPECT_EQ(in.pointerPosition(), glm::vec2(30, 40));
    EXPECT_TRUE(in.GetKeyUp("escape"));
    in.EndFrame();
    EXPECT_FALSE(in.GetPointerUp());
    EXPECT_FALSE(in.GetKeyUp("escape"));
    // A tap inside one frame shows both edges.
    in.PointerDown({1, 1});
    in.PointerUp({1, 1});
    EXPECT_TRUE(in.GetPointerDown());
    EXPECT_TRUE(in.GetPointerUp());
    EXPECT_FALSE(in.GetPointer());
}

TEST(RandomTest, SeededSequencesRepeatAndStayInRange) {
    eng::Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const int x = a.Range(-3, 4);
        EXPECT_EQ(x, b.Range(-3, 4));
        EXPECT_GE(x, -3);
        EXPECT_LT(x, 4);
        const float f = a.Range(2.0f, 5.0f);
        EXPECT_EQ(f, b.Range(2.0f, 5.0f));
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 5.0f);
        // The |= evaluates both draws on every pass; a short-circuiting || would stop drawing from
        // a once differs is true, and a would fall out of step with b.
        differs |= c.Range(0, 1000000) != a.Range(0, 1000000);
        // Discards one draw to match the extra one just taken from a, so that both generators are
        // level at the top of the loop.
        b.Range(0, 1000000);
    }
    EXPECT_TRUE(differs);
    // The upper bound of an integer range is excluded, so (5, 5) and the reversed (5, 2) hold no
    // value to draw and give back the first argument.
    EXPECT_EQ(a.Range(5, 5), 5);
    EXPECT_EQ(a.Range(5, 2), 5);
    EXPECT_LE(glm::length(a.InsideUnitSphere()), 1.0f);
    EXPECT_NEAR(glm::length(a.OnUnitSphere()), 1.0f, 1e-5f);
}

TEST(LogTest, CapturesAndKeepsRecentLines) {
    eng::Log::Reset();
    eng::Log::SetStderrLevel(eng::LogLevel::Error);
    std::vector<std::string> seen;
    // The callback holds a reference to the local vector, so it must not run after this test
    // returns.
    eng::Log::SetCapture([&](eng::LogLevel level, std::string_view text) {
        if (level == eng::LogLevel::Warning) seen.emplace_back(text);
    });
    eng::Log::Warning("pool {} is empty", "Box");
    // Five lines more than the buffer holds push the oldest out, including the warning, which
    // survives only in the captured list. Counting from zero, the last line is number kRecentLines
    // + 4.
    for (std::size_t i = 0; i < eng::Log::kRecentLines + 5; ++i) eng::Log::Debug("line {}", i);
    EXPECT_EQ(seen, std::vector<std::string>{"pool Box is empty"});
    EXPECT_EQ(eng::Log::Recent().size(), eng::Log::kRecentLines);
    EXPECT_EQ(eng::Log::Recent().back(), fmt::format("[debug] line {}", eng::Log::kRecentLines + 4));
    eng::Log::Reset();
}

}  // namespace

namespace {
struct CountingService : eng::System {
    int fixedSteps = 0;
    int renders = 0;
    static inline bool alive = false;
    CountingService() { alive = true; }
    ~CountingService() override { alive = false; }
    void FixedStep(float) override { ++fixedSteps; }
    void Render() override { ++renders; }
};
struct UsesServiceOnDestroy : eng::Component {
    bool* out = nullptr;
    // Tests the flag before asking the engine, and needs the out pointer to be set before the
    // object is destroyed.
    void OnDestroy() override { *out = CountingService::alive && eng::Engine::Get().FindService<CountingService>(); }
};
}  // namespace

TEST(EngineServiceTest, MadeOnceSteppedAndOutlivesScenes) {
    bool seenInOnDestroy = false;
    {
        eng::Engine engine;
        engine.RegisterScene("S", [] {});
        engine.LoadSceneNow("S");
        // Looking a service up does not create it; the first Service call does, and later calls
        // return the same object.
        EXPECT_EQ(engine.FindService<CountingService>(), nullptr);
        auto& s = engine.Service<CountingService>();
        EXPECT_EQ(&engine.Service<CountingService>(), &s);
        auto* go = eng::GameObject::Create("user");
        go->AddComponent<UsesServiceOnDestroy>()->out = &seenInOnDestroy;
        // A frame of 0.05 s holds two fixed steps of 0.02 s with 0.01 s left over, and one render.
        engine.Frame(0.05);
        EXPECT_EQ(s.fixedSteps, 2);
        EXPECT_EQ(s.renders, 1);
    }
    // The engine's destructor ran at the end of the block above. It destroyed the scene's objects
    // while the service still existed, and the service after them.
    EXPECT_TRUE(seenInOnDestroy);
    EXPECT_FALSE(CountingService::alive);
}
