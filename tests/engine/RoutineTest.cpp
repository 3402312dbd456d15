/*
 * Checks coroutine routines through the order in which they log what they reach. Runner's routines
 * append to steps around their waits, a test starts them with StartRoutine, and Frames moves time
 * forward so that waits can end. The tests then compare steps and ask the engine's scheduler how
 * many routines are left.
 */
#include "EngineFixture.h"

#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"
#include "engine/Time.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A component whose routines write what they reach into a log.
class Runner : public eng::Component {
public:
    std::vector<std::string> steps;

    eng::Routine WaitScaled(double seconds) {
        steps.push_back("begin");
        co_await eng::Seconds(seconds);
        steps.push_back("end");
    }
    eng::Routine WaitReal(double seconds) {
        co_await eng::RealSeconds(seconds);
        steps.push_back("real");
    }
    eng::Routine EveryFrame(int n) {
        for (int i = 0; i < n; ++i) {
            steps.push_back(fmt::format("f{}", eng::Time::frameCount()));
            co_await eng::NextFrame();
        }
    }
    eng::Routine WaitFlag(const bool* flag) {
        co_await eng::Until([flag] { return *flag; });
        steps.push_back("flag");
    }
    eng::Routine Child(const char* tag) {
        steps.push_back(std::string(tag) + ".in");
        co_await eng::NextFrame();
        steps.push_back(std::string(tag) + ".out");
    }
    eng::Routine Parent() {
        steps.push_back("p.in");
        co_await Child("c1");
        co_await Child("c2");
        steps.push_back("p.out");
    }
    eng::Routine Instant() {
        steps.push_back("instant");
        co_return;
    }
    eng::Routine ParentOfInstant() {
        co_await Instant();
        steps.push_back("after");
    }
    eng::Routine Throws() {
        co_await eng::NextFrame();
        throw std::runtime_error("boom");
    }
    eng::Routine StopsItself() {
        steps.push_back("a");
        // Called from inside the routine that is being stopped. The body still runs on to its next
        // wait, and nothing after that wait may execute.
        StopAllRoutines();
        co_await eng::NextFrame();
        steps.push_back("never");
    }
};

class RoutineTest : public EngineTest {
public:
    Runner* MakeRunner() { return eng::GameObject::Create("runner")->AddComponent<Runner>(); }
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWait) {
    Runner* r = MakeRunner();
    r->StartRoutine(r->WaitScaled(0.5));
    EXPECT_EQ(r->steps, std::vector<std::string>{"begin"});
    // 59 frames of 1/120 s make about 0.492 s, just short of the 0.5 s wait. Two more make about
    // 0.508 s, which leaves room for rounding at frame 60.
    Frames(59, 1.0 / 120.0);
    EXPECT_EQ(r->steps.size(), 1u);
    Frames(2, 1.0 / 120.0);
    EXPECT_EQ(r->steps.back(), "end");
    EXPECT_EQ(engine->routines().Count(), 0u);
}

TEST_F(RoutineTest, ScaledWaitsFreezeAtTimeScaleZeroRealOnesDoNot) {
    Runner* r = MakeRunner();
    r->StartRoutine(r->WaitScaled(0.1));
    r->StartRoutine(r->WaitReal(0.1));
    eng::Time::set_timeScale(0.0f);
    // One real second passes while scaled time stands still, so the real wait of 0.1 s ends and
    // the scaled one does not. The 7 frames below add about 0.117 s at normal speed.
    Frames(60, 1.0 / 60.0);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"begin", "real"}));
    eng::Time::set_timeScale(1.0f);
    Frames(7, 1.0 / 60.0);
    EXPECT_EQ(r->steps.back(), "end");
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
    Runner* r = MakeRunner();
    // Brings the frame count to 1, so the part that runs inside StartRoutine logs "f1" and the
    // next two frames log the rest.
    Frames(1);
    r->StartRoutine(r->EveryFrame(3));
    Frames(3);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"f1", "f2", "f3"}));
}

TEST_F(RoutineTest, UntilChecksOnLaterFrames) {
    Runner* r = MakeRunner();
    bool flag = true;
    r->StartRoutine(r->WaitFlag(&flag));
    EXPECT_TRUE(r->steps.empty());  // always waits at least a frame
    flag = false;
    Frames(3);
    EXPECT_TRUE(r->steps.empty());
    flag = true;
    Frames(1);
    EXPECT_EQ(r->steps, std::vector<std::string>{"flag"});
}

TEST_F(RoutineTest, AwaitingARoutineRunsItToItsEnd) {
    Runner* r = MakeRunner();
    r->StartRoutine(r->Parent());
    EXPECT_EQ(r->steps, (std::vector<std::string>{"p.in", "c1.in"}));
    // One frame ends the first child and, without a further wait, returns to the parent and starts
    // the second.
    Frames(1);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"p.in", "c1.in", "c1.out", "c2.in"}));
    Frames(1);
    EXPECT_EQ(r->steps.back(), "p.out");
    r->steps.clear();
    // Nothing in this chain waits, so it has finished by the time StartRoutine returns.
    r->StartRoutine(r->ParentOfInstant());
    EXPECT_EQ(r->steps, (std::vector<std::string>{"instant", "after"}));
    EXPECT_EQ(engine->routines().Count(), 0u);
}

TEST_F(RoutineTest, StopRoutineStopsOnlyThatOneAndNestedSteps) {
    Runner* r = MakeRunner();
    eng::RoutineId parent = r->StartRoutine(r->Parent());
    eng::RoutineId other = r->StartRoutine(r->WaitScaled(0.01));
    // The parent is waiting inside its first child here, so stopping it must also drop the child:
    // "c1.out" never appears.
    r->StopRoutine(parent);
    EXPECT_FALSE(engine->routines().IsRunning(parent));
    EXPECT_TRUE(engine->routines().IsRunning(other));
    Frames(3);
    EXPECT_EQ(r->steps, (std::vector<std::string>{"p.in", "c1.in", "begin", "end"}));
}

TEST_F(RoutineTest, DeactivatingDisablingOrDestroyingTheOwnerStopsIt) {
    struct Case {
        const char* name;
        std::function<void(Runner*)> act;
    };
    const std::vector<Case> cases = {
        {"deactivate", [](Runner* r) { r->gameObject()->SetActive(false); }},
        {"disable", [](Runner* r) { r->set_enabled(false); }},
        {"destroy", [](Runner* r) { eng::GameObject::Destroy(r->gameObject()); }},
        {"deactivate parent", [](Runner* r) {
             auto* p = eng::GameObject::Create("p");
             r->transform()->SetParent(p->transform());
             p->SetActive(false);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Runner* r = MakeRunner();
        // 100 frames of work against the single frame below: a count of 0 must come from the
        // action, not from the routine ending by itself.
        r->StartRoutine(r->EveryFrame(100));
        c.act(r);
        Frames(1);
        EXPECT_EQ(engine->routines().Count(), 0u);
    }
}

TEST_F(RoutineTest, InactiveOwnerStartsNothing) {
    Runner* r = MakeRunner();
    r->gameObject()->SetActive(false);
    // An id of 0 means not started, and not even the part before the first wait runs.
    EXPECT_EQ(r->StartRoutine(r->EveryFrame(2)), 0u);
    EXPECT_TRUE(r->steps.empty());
    EXPECT_TRUE(LogContains("routine not started"));
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
    Runner* r = MakeRunner();
    // The exception is thrown in a later frame, not in StartRoutine, so it has to be caught there
    // and the routine dropped.
    r->StartRoutine(r->Throws());
    Frames(2);
    EXPECT_TRUE(LogContains("boom"));
    EXPECT_EQ(engine->routines().Count(), 0u);
}

TEST_F(RoutineTest, ARoutineCanStopItsOwnOwner) {
    Runner* r = MakeRunner();
    r->StartRoutine(r->StopsItself());
    Frames(2);
    EXPECT_EQ(r->steps, std::vector<std::string>{"a"});
    EXPECT_EQ(engine->routines().Count(), 0u);
}

}  // namespace
