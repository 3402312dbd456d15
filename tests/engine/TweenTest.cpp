/*
 * Runs tweens through real engine frames, mostly of 0.25 s, and checks the values they write, the
 * callbacks they fire and when they stop being active. A tween is made by a DO function, adjusted
 * through chained setters on its handle, then advanced by the engine's frames; it reads its start
 * values only when it starts, after any delay. Handles can outlive their tween and must then do
 * nothing. Calls and Watch count callbacks, while Make supplies the target object.
 */
#include "EngineFixture.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/TweenCore.h"
#include "engine/TweenManager.h"
#include "engine/Tweens.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using eng::Ease;
using eng::LoopType;
using eng::Tween;
using glm::vec3;

// Counts of every callback of one tween.
struct Calls {
    int start = 0, update = 0, step = 0, complete = 0, kill = 0;
};

class TweenTest : public EngineTest {
public:
    eng::Transform* Make(const vec3& position = vec3(0.0f)) {
        eng::Transform* t = eng::GameObject::Create("t")->transform();
        t->set_position(position);
        return t;
    }
    // Hooks a counter to each callback and returns the handle for further chaining. The counters
    // are held by reference, so they must outlive the tween. Setting one of these callbacks again
    // later replaces the counting one.
    static Tween Watch(Tween t, Calls& c) {
        return t.OnStart([&c] { ++c.start; })
            .OnUpdate([&c] { ++c.update; })
            .OnStepComplete([&c] { ++c.step; })
            .OnComplete([&c] { ++c.complete; })
            .OnKill([&c] { ++c.kill; });
    }
};

void ExpectVec(const vec3& got, const vec3& want, float tolerance = 1e-4f) {
    EXPECT_NEAR(got.x, want.x, tolerance);
    EXPECT_NEAR(got.y, want.y, tolerance);
    EXPECT_NEAR(got.z, want.z, tolerance);
}

TEST_F(TweenTest, MoveReachesItsEndExactlyAndCompletesOnce) {
    eng::Transform* t = Make(vec3(0.1f, 0.2f, 0.3f));
    Calls c;
    Tween tween = Watch(eng::DOMove(t, vec3(1.7f, -2.3f, 0.9f), 1.0f), c);
    EXPECT_EQ(c.start, 0);
    Frames(2, 0.25);
    // Half way on the default ease-out: 0.75 of the way.
    ExpectVec(t->position(), vec3(0.1f, 0.2f, 0.3f) + 0.75f * vec3(1.6f, -2.5f, 0.6f));
    EXPECT_TRUE(tween.IsPlaying());
    Frames(2, 0.25);
    // The end value is compared exactly: the last update must land on the target itself, not on a
    // rounded interpolation.
    EXPECT_EQ(t->position(), vec3(1.7f, -2.3f, 0.9f));
    // Extra frames after the end show that no callback fires again, so the update count stays at
    // 4.
    Frames(3, 0.25);
    EXPECT_EQ(c.start, 1);
    EXPECT_EQ(c.update, 4);
    EXPECT_EQ(c.step, 1);
    EXPECT_EQ(c.complete, 1);
    EXPECT_EQ(c.kill, 1);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(eng::Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, DelayWaitsAndStartValuesAreReadWhenItStarts) {
    eng::Transform* t = Make();
    Calls c;
    Watch(eng::DOMoveX(t, 10.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear), c);
    Frames(1, 0.25);
    EXPECT_EQ(t->position().x, 0.0f);
    EXPECT_EQ(c.start, 0);
    t->set_position(vec3(4.0f, 1.0f, 0.0f));  // moved during the delay: the tween starts from here
    // The second frame uses up the 0.5 s delay exactly. The tween starts and reads x = 4 but has
    // not moved yet; half a second later it is at 4 + 0.5 * 6 = 7.
    Frames(1, 0.25);
    EXPECT_EQ(c.start, 1);
    EXPECT_EQ(t->position().x, 4.0f);
    Frames(2, 0.25);
    EXPECT_NEAR(t->position().x, 7.0f, 1e-5f);
    EXPECT_EQ(t->position().y, 1.0f);
    Frames(2, 0.25);
    EXPECT_EQ(t->position().x, 10.0f);
    EXPECT_EQ(c.complete, 1);
}

TEST_F(TweenTest, FiniteLoops) {
    struct Case {
        LoopType type;
        float middleOfSecond;  // x at 1.5 s
        float end;
    };
    const std::vector<Case> cases = {
        {LoopType::Restart, 5.0f, 10.0f},
        {LoopType::Yoyo, 5.0f, 0.0f},
        {LoopType::Incremental, 15.0f, 20.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.type));
        TearDown();
        SetUp();
        eng::Transform* t = Make();
        Calls c;
        Watch(eng::DOMoveX(t, 10.0f, 1.0f).SetLoops(2, k.type).SetEase(Ease::Linear), c);
        Frames(5, 0.25);
        // Position at 1.25 s, a quarter into the second loop. Restart and Yoyo are both at 5 in
        // the middle of that loop, so only this sample tells them apart: 2.5 going up against 7.5
        // coming back. Incremental goes on from 10 to 12.5.
        const float quarter = k.type == LoopType::Restart ? 2.5f : k.type == LoopType::Yoyo ? 7.5f : 12.5f;
        EXPECT_NEAR(t->position().x, quarter, 1e-4f);
        Frames(1, 0.25);
        EXPECT_NEAR(t->position().x, k.middleOfSecond, 1e-4f);
        EXPECT_EQ(c.step, 1);
        EXPECT_EQ(c.complete, 0);
        Frames(4, 0.25);
        EXPECT_NEAR(t->position().x, k.end, 1e-4f);
        EXPECT_EQ(c.step, 2);
        EXPECT_EQ(c.complete, 1);
        EXPECT_EQ(c.start, 1);
    }
}

TEST_F(TweenTest, InfiniteLoopKeepsRunningAndCannotBeCompleted) {
    eng::Transform* t = Make();
    Calls c;
    Tween tween = Watch(eng::DOMoveX(t, 10.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear), c);
    Frames(41, 0.25);  // 10.25 s
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(tween.CompletedLoops(), 10);
    EXPECT_EQ(c.step, 10);
    EXPECT_NEAR(t->position().x, 2.5f, 1e-4f);  // cycle 10 plays forward
    EXPECT_EQ(tween.Duration(), std::numeric_limits<float>::infinity());
    // An endless tween has no end to jump to, so completing it through the handle or by target
    // changes nothing and it keeps running. Two more frames take it from 2.5 to 7.5.
    tween.Complete();
    eng::Tweens::Complete(t);
    Frames(2, 0.25);
    EXPECT_TRUE(tween.IsPlaying());
    EXPECT_EQ(c.complete, 0);
    EXPECT_NEAR(t->position().x, 7.5f, 1e-4f);
}

TEST_F(TweenTest, ScaledTweenFreezesAtTimeScaleZeroUnscaledOneRuns) {
    eng::Transform* scaled = Make();
    eng::Transform* unscaled = Make();
    eng::DOMoveX(scaled, 1.0f, 1.0f);
    Calls c;
    // Passing true makes this tween follow unscaled time, so a time scale of zero does not hold
    // it.
    Watch(eng::DOMoveX(unscaled, 1.0f, 1.0f).SetUpdate(true), c);
    eng::Time::set_timeScale(0.0f);
    Frames(2, 0.25);
    EXPECT_EQ(scaled->position().x, 0.0f);
    EXPECT_GT(unscaled->position().x, 0.5f);
    Frames(2, 0.25);
    EXPECT_EQ(unscaled->position().x, 1.0f);
    EXPECT_EQ(c.complete, 1);
    EXPECT_EQ(scaled->position().x, 0.0f);
    eng::Time::set_timeScale(1.0f);
    Frames(4, 0.25);
    EXPECT_EQ(scaled->position().x, 1.0f);
}

TEST_F(TweenTest, KillAndComplete) {
    struct Case {
        const char* name;
        // The count is 1 for the helpers because only one tween has this target, although another
        // one is running.
        std::function<int(Tween&, eng::Transform*)> act;  // returns what a helper reported, else 1
        float x;
        int complete;
    };
    const std::vector<Case> cases = {
        {"Kill", [](Tween& w, eng::Transform*) { w.Kill(); return 1; }, 5.0f, 0},
        {"Kill(true)", [](Tween& w, eng::Transform*) { w.Kill(true); return 1; }, 10.0f, 1},
        {"Complete", [](Tween& w, eng::Transform*) { w.Complete(); return 1; }, 10.0f, 1},
        {"Tweens::Kill", [](Tween&, eng::Transform* t) { return eng::Tweens::Kill(t); }, 5.0f, 0},
        {"Tweens::Kill complete", [](Tween&, eng::Transform* t) { return eng::Tweens::Kill(t, true); }, 10.0f,
         1},
        {"Tweens::Complete", [](Tween&, eng::Transform* t) { return eng::Tweens::Complete(t); }, 10.0f, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TearDown();
        SetUp();
        eng::Transform* t = Make();
        eng::Transform* other = Make();
        Calls c;
        Tween w = Watch(eng::DOMoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear), c);
        eng::DOMoveX(other, 10.0f, 1.0f);
        // Half of a linear second puts x at 5. Killing leaves it there, and completing moves it to
        // 10; either way the kill callback fires once.
        Frames(2, 0.25);
        EXPECT_EQ(k.act(w, t), 1);
        EXPECT_NEAR(t->position().x, k.x, 1e-4f);
        EXPECT_EQ(c.complete, k.complete);
        EXPECT_EQ(c.kill, 1);
        EXPECT_FALSE(w.IsActive());
        // The handle is inert now.
        w.SetLoops(3).SetDelay(1.0f).OnComplete([&c] { c.complete += 100; }).Play().Restart().Goto(0.0f);
        w.Complete();
        Frames(4, 0.25);
        EXPECT_NEAR(t->position().x, k.x, 1e-4f);
        EXPECT_EQ(c.complete, k.complete);
        EXPECT_EQ(c.kill, 1);
        EXPECT_EQ(other->position().x, 10.0f);  // the other target's tween was not touched
    }
}

TEST_F(TweenTest, TargetDestroyedEndsSilently) {
    eng::Transform* t = Make();
    Calls c;
    Tween w = Watch(eng::DOMoveX(t, 10.0f, 1.0f), c);
    Frames(1, 0.25);
    // Destruction is deferred, so the object survives one more tween update. The update count is
    // therefore taken after the next frame, not here.
    eng::GameObject::Destroy(t->gameObject());
    Frames(1, 0.25);  // still alive during this frame's tween update
    const int updates = c.update;
    Frames(5, 0.25);
    EXPECT_EQ(c.update, updates);
    EXPECT_EQ(c.complete, 0);
    // Unlike an explicit kill, losing the target fires no kill callback.
    EXPECT_EQ(c.kill, 0);
    EXPECT_FALSE(w.IsActive());
    EXPECT_EQ(eng::Tweens::ActiveCount(), 0u);
    w.Complete();  // must not touch the destroyed transform
    EXPECT_EQ(c.complete, 0);
}

TEST_F(TweenTest, PunchOscillatesAndEndsWhereItStarted) {
    for (bool scale : {false, true}) {
        SCOPED_TRACE(scale ? "scale" : "position");
        eng::Transform* t = Make(vec3(1.0f, 2.0f, 3.0f));
        t->set_localScale(vec3(0.5f, 0.7f, 0.9f));
        const vec3 start = scale ? t->localScale() : t->localPosition();
        Tween w = scale ? eng::DOPunchScale(t, vec3(0.4f, 0.4f, 0.0f), 1.0f, 6, 0.5f)
                        : eng::DOPunchPosition(t, vec3(0.0f, 1.0f, 0.0f), 1.0f, 6, 0.5f);
        float most = 0.0f, least = 0.0f;
        // The frame limit keeps a tween that does not end from hanging the test. The small step
        // samples the swings closely enough to catch their peaks.
        for (int frame = 0; frame < 2000 && w.IsActive(); ++frame) {
            engine->Frame(1.0 / 120.0);
            const vec3 v = scale ? t->localScale() : t->localPosition();
            const float along = scale ? v.x - start.x : v.y - start.y;
            most = std::max(most, along);
            least = std::min(least, along);
        }
        // The limits follow the punch strength, 1 for position and 0.4 for scale: the first swing
        // must reach three quarters of it, and the swing back must stay under half of it.
        EXPECT_GT(most, scale ? 0.3f : 0.75f);
        EXPECT_LT(least, scale ? -0.05f : -0.1f);  // swings back past the start, less far
        EXPECT_GT(least, scale ? -0.2f : -0.5f);
        EXPECT_EQ(scale ? t->localScale() : t->localPosition(), start);
    }
}

TEST_F(TweenTest, ShakeEndsAtItsStartAndRepeatsWithTheSeed) {
    std::vector<std::vector<vec3>> runs;
    for (int run = 0; run < 2; ++run) {
        // Nothing in this loop sets a seed, so equal runs depend on the rebuilt fixture starting
        // the random sequence afresh.
        TearDown();
        SetUp();
        eng::Transform* t = Make(vec3(1.0f, 2.0f, 3.0f));
        Tween w = eng::DOShakePosition(t, 0.5f, vec3(1.0f, 1.0f, 0.0f), 20);
        std::vector<vec3> samples;
        float most = 0.0f;
        for (int frame = 0; frame < 2000 && w.IsActive(); ++frame) {
            engine->Frame(1.0 / 60.0);
            samples.push_back(t->localPosition());
            most = std::max(most, glm::distance(samples.back(), vec3(1.0f, 2.0f, 3.0f)));
            EXPECT_EQ(samples.back().z, 3.0f);  // no strength on z
        }
        EXPECT_GT(most, 0.2f);
        EXPECT_EQ(t->localPosition(), vec3(1.0f, 2.0f, 3.0f));
        runs.push_back(samples);
    }
    // Compares every sample exactly, and the number of samples too.
    EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(TweenTest, SpeedBasedDurations) {
    struct Case {
        const char* name;
        std::function<Tween(eng::Transform*)> make;
        float duration;
    };
    // With SetSpeedBased the duration argument is read as a speed, and the duration is the
    // distance divided by it. The move covers the length of (6, 8, 0), which is 10, so 10 / 5
    // gives 2 s; the path covers 1 + 2 = 3 units, so 3 / 6 gives 0.5 s.
    const std::vector<Case> cases = {
        {"move 10 units at 5/s", [](eng::Transform* t) { return eng::DOMove(t, vec3(6, 8, 0), 5.0f); }, 2.0f},
        {"Fast rotate 90 degrees at 45/s",
         [](eng::Transform* t) { return eng::DORotate(t, vec3(0, 90, 0), 45.0f); }, 2.0f},
        {"full spin at 90/s",
         [](eng::Transform* t) {
             return eng::DORotate(t, vec3(0, 360, 0), 90.0f, eng::RotateMode::FastBeyond360);
         },
         4.0f},
        {"path of 3 units at 6/s",
         [](eng::Transform* t) { return eng::DOPath(t, {vec3(1, 0, 0), vec3(1, 2, 0)}, 6.0f); }, 0.5f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Tween w = k.make(Make()).SetSpeedBased().SetEase(Ease::Linear);
        EXPECT_EQ(w.Duration(), 0.0f);  // unknown until the start values are read
        // One frame starts the tween, which fixes the distance. It is shorter than any duration in
        // the table, so the tween is still running when the duration is read.
        Frames(1, 0.25);
        EXPECT_NEAR(w.Duration(), k.duration, 1e-4f);
    }
}

TEST_F(TweenTest, SpeedBasedSpinTurnsAtItsRate) {
    eng::Transform* t = Make();
    t->set_eulerAngles(vec3(0, 30, 0));
    // One loop is 360 degrees at 90 per second, or 4 s. Incremental loops continue from where the
    // last one ended, so the second sample, past 4 s, shows that the turn does not jump at the
    // seam.
    eng::DORotate(t, vec3(0, 360, 0), 90.0f, eng::RotateMode::FastBeyond360)
        .SetSpeedBased()
        .SetRelative()
        .SetLoops(-1, LoopType::Incremental)
        .SetEase(Ease::Linear);
    Frames(5, 0.25);  // 1.25 s: 112.5 degrees on from 30
    const float r = glm::radians(142.5f);
    // A yaw of r turns forward to (sin r, 0, cos r), which checks the angle without reading Euler
    // values back.
    ExpectVec(t->forward(), vec3(std::sin(r), 0.0f, std::cos(r)));
    Frames(16, 0.25);  // 5.25 s: past a full turn, 472.5 degrees on
    const float r2 = glm::radians(502.5f);
    ExpectVec(t->forward(), vec3(std::sin(r2), 0.0f, std::cos(r2)));
}

TEST_F(TweenTest, FullTurnOnlyBeyond360) {
    struct Case {
        eng::RotateMode mode;
        vec3 quarter, half;
    };
    const std::vector<Case> cases = {
        {eng::RotateMode::Fast, vec3(0, 0, 1), vec3(0, 0, 1)},  // 360 is no turn the short way
        {eng::RotateMode::FastBeyond360, vec3(1, 0, 0), vec3(0, 0, -1)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.mode));
        eng::Transform* t = Make();
        eng::DOLocalRotate(t, vec3(0, 360, 0), 1.0f, k.mode).SetEase(Ease::Linear);
        Frames(1, 0.25);
        ExpectVec(t->forward(), k.quarter);
        Frames(1, 0.25);
        ExpectVec(t->forward(), k.half);
        // Completes the full second, so this case's tween is finished before the next one begins.
        // Both modes end facing forward again.
        Frames(2, 0.25);
        ExpectVec(t->forward(), vec3(0, 0, 1));
    }
}

TEST_F(TweenTest, RotationsReachTheirTargets) {
    eng::Transform* a = Make();
    eng::Transform* b = Make(vec3(1, 0, 0));
    eng::Transform* c = Make();
    eng::Transform* d = Make();
    d->set_eulerAngles(vec3(0, 90, 0));
    eng::DORotate(a, vec3(0, 270, 0), 1.0f);  // the short way: -90
    eng::DOLookAt(b, vec3(1, 0, -5), 1.0f);
    eng::DORotateQuaternion(c, eng::Transform::Euler(vec3(90, 0, 0)), 1.0f);
    eng::DORotate(d, vec3(0, 45, 0), 1.0f).SetRelative();
    Frames(2, 0.25);
    // By now the default ease has covered 0.75 of the turn. The short way is then at -67.5 degrees
    // with x near -0.92, while the long way would be at 202.5 degrees with x near -0.38, so the
    // limit separates them.
    EXPECT_LT(a->forward().x, -0.5f);
    Frames(2, 0.25);
    ExpectVec(a->forward(), vec3(-1, 0, 0));
    ExpectVec(b->forward(), vec3(0, 0, -1));
    ExpectVec(c->forward(), vec3(0, -1, 0));  // pitched down
    // A relative rotation adds to the start: 90 + 45 = 135 degrees.
    const float r = glm::radians(135.0f);
    ExpectVec(d->forward(), vec3(std::sin(r), 0.0f, std::cos(r)));
}

// Distance from p to the polyline through points.
float ToPolyline(const vec3& p, const std::vector<vec3>& points) {
    float best = std::numeric_limits<float>::max();
    // Written as i + 1 < size because size - 1 would wrap round on an empty list.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const vec3 d = points[i + 1] - points[i];
        const float f = std::clamp(glm::dot(p - points[i], d) / glm::dot(d, d), 0.0f, 1.0f);
        best = std::min(best, glm::distance(p, points[i] + d * f));
    }
    return best;
}

TEST_F(TweenTest, PathPassesThroughItsWaypoints) {
    const std::vector<vec3> waypoints = {vec3(2, 0, 0), vec3(2, 2, 0), vec3(0, 2, 0)};
    for (eng::PathType type : {eng::PathType::Linear, eng::PathType::CatmullRom}) {
        SCOPED_TRACE(static_cast<int>(type));
        eng::Transform* t = Make();
        Tween w = eng::DOPath(t, waypoints, 1.0f, type, 0.01f).SetEase(Ease::Linear);
        std::vector<float> nearest(waypoints.size(), std::numeric_limits<float>::max());
        float offLine = 0.0f;
        // The path begins at the object's own position, so the origin is put in front of the
        // waypoints.
        const std::vector<vec3> polyline = {vec3(0), waypoints[0], waypoints[1], waypoints[2]};
        for (int frame = 0; frame < 2000 && w.IsActive(); ++frame) {
            engine->Frame(1.0 / 500.0);
            for (std::size_t i = 0; i < waypoints.size(); ++i) {
                // No frame need land on a waypoint, so the closest approach over the whole run is
                // kept and compared with a limit larger than one frame's travel.
                nearest[i] = std::min(nearest[i], glm::distance(t->position(), waypoints[i]));
            }
            offLine = std::max(offLine, ToPolyline(t->position(), polyline));
        }
        for (float d : nearest) EXPECT_LT(d, 0.02f);  // a frame moves about 0.013
        if (type == eng::PathType::CatmullRom) {
            EXPECT_GT(offLine, 0.05f);  // a curve, not the polyline
        } else {
            EXPECT_LT(offLine, 1e-4f);
        }
        EXPECT_EQ(t->position(), waypoints.back());
        // Facing along the last stretch, towards -x.
        EXPECT_LT(t->forward().x, -0.9f);
    }
}

TEST_F(TweenTest, RelativeAndFrom) {
    struct Case {
        const char* name;
        std::function<Tween(eng::Transform*)> make;
        float atOnce;  // x before any frame
        float end;
    };
    // Each object starts at x = 1. Relative adds the start, giving 1 + 3 = 4. From swaps the ends,
    // so the object jumps to the given value and returns to 1; with both, the jump goes to 1 + 4 =
    // 5.
    const std::vector<Case> cases = {
        {"relative", [](eng::Transform* t) { return eng::DOMoveX(t, 3.0f, 1.0f).SetRelative(); }, 1.0f, 4.0f},
        {"from", [](eng::Transform* t) { return eng::DOMoveX(t, 4.0f, 1.0f).From(); }, 4.0f, 1.0f},
        {"from relative",
         [](eng::Transform* t) { return eng::DOMoveX(t, 4.0f, 1.0f).From().SetRelative(); }, 5.0f, 1.0f},
        {"from with delay jumps at once",
         [](eng::Transform* t) { return eng::DOMoveX(t, -2.0f, 1.0f).SetDelay(1.0f).From(); }, -2.0f, 1.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        eng::Transform* t = Make(vec3(1.0f, 0.0f, 0.0f));
        // The returned handle is dropped, and the tween runs on without it.
        k.make(t);
        EXPECT_EQ(t->position().x, k.atOnce);
        // 2.5 s covers the longest case, a delay of 1 s followed by a move of 1 s.
        Frames(10, 0.25);
        EXPECT_EQ(t->position().x, k.end);
    }
}

TEST_F(TweenTest, AxisTweensShareOneObject) {
    eng::Transform* t = Make(vec3(0, 0, 5));
    eng::DOMoveX(t, 3.0f, 1.0f);
    eng::DOMoveY(t, 4.0f, 0.5f);
    eng::DOScaleY(t, 2.0f, 1.0f);
    // Each tween writes only its own axis, so they do not undo one another. The y move ends after
    // two frames and must hold while x goes on, and z keeps its 5.
    Frames(4, 0.25);
    EXPECT_EQ(t->position(), vec3(3, 4, 5));
    EXPECT_EQ(t->localScale(), vec3(1, 2, 1));
}

TEST_F(TweenTest, GenericValuesThroughGetterAndSetter) {
    eng::Transform* owner = Make();
    float alpha = 1.0f;
    int score = 0;
    glm::vec4 colour(1, 0, 0, 1);
    // The lambdas refer to locals, which must outlive the tweens. These finish within the four
    // frames below.
    eng::DOFloat(owner, [&] { return alpha; }, [&](float a) { alpha = a; }, 0.0f, 1.0f).SetEase(Ease::Linear);
    eng::DOInt(owner, [&] { return score; }, [&](int s) { score = s; }, 7, 1.0f).SetEase(Ease::Linear);
    const glm::vec4 blue(0, 0, 1, 0.5f);
    // Without an owner the tween still runs, unlike the transform tweens, which need a target.
    eng::DOVector4(nullptr, [&] { return colour; }, [&](glm::vec4 c) { colour = c; }, blue, 1.0f)
        .SetEase(Ease::Linear);
    const std::vector<int> scores = {2, 4, 5, 7};  // 1.75, 3.5, 5.25 rounded to nearest
    for (int i = 0; i < 4; ++i) {
        Frames(1, 0.25);
        EXPECT_EQ(score, scores[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(alpha, 0.0f);
    EXPECT_EQ(colour, glm::vec4(0, 0, 1, 0.5f));
    EXPECT_EQ(eng::Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, MissingPiecesGiveAnInertHandle) {
    Tween a = eng::DOMove(nullptr, vec3(1), 1.0f);
    Tween b = eng::DOFloat(nullptr, nullptr, [](float) {}, 1.0f, 1.0f);
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
    // An inert handle still accepts chained calls and a kill, so callers need not check what a DO
    // function returned.
    a.SetEase(Ease::InQuad).SetLoops(2).Kill(true);
    EXPECT_EQ(eng::Tweens::ActiveCount(), 0u);
    EXPECT_TRUE(LogContains("DOMove: no transform"));
    EXPECT_TRUE(LogContains("DOFloat: a getter and a setter are needed"));
}

TEST_F(TweenTest, TweensMadeDuringAnUpdateStartInTheNextOne) {
    eng::Transform* t = Make();
    eng::Transform* u = Make();
    Calls later;
    eng::DOMoveX(t, 1.0f, 0.5f).OnComplete([&] { Watch(eng::DOMoveX(u, 1.0f, 1.0f), later); });
    // The first tween completes in the second frame and makes another from its callback. That one
    // must wait for the third frame instead of being picked up by the update in progress.
    Frames(2, 0.25);
    EXPECT_EQ(later.start, 0);
    EXPECT_EQ(u->position().x, 0.0f);
    Frames(1, 0.25);
    EXPECT_EQ(later.start, 1);
    EXPECT_GT(u->position().x, 0.0f);
}

TEST_F(TweenTest, KillingFromCallbacks) {
    eng::Transform* t = Make();
    eng::Transform* u = Make();
    eng::Transform* v = Make();
    Calls self, victim, survivor;
    // Declared empty first so that the callbacks set further down can refer to both handles.
    Tween first;
    // Kills the tween updated before it, then itself on the next step.
    Tween second;
    first = Watch(eng::DOMoveX(u, 9.0f, 1.0f), victim);
    second = Watch(eng::DOMoveX(t, 1.0f, 0.25f).SetLoops(-1), self);
    // Replaces the counting callback from Watch, so it has to count for itself. Two updates in
    // total, not four, confirm that the old one is gone. The kill hits a tween already handled in
    // this frame, and in the second frame it hits a dead handle.
    second.OnUpdate([&] {
        ++self.update;
        first.Kill();
    });
    second.OnStepComplete([&] {
        ++self.step;
        // The tween loops without end, so this kill from inside its own callback is the only thing
        // that stops it.
        second.Kill();
    });
    Watch(eng::DOMoveX(v, 1.0f, 1.0f), survivor);
    Frames(1, 0.125);
    EXPECT_EQ(victim.kill, 1);
    EXPECT_TRUE(second.IsActive());
    Frames(1, 0.125);
    EXPECT_EQ(self.step, 1);
    EXPECT_EQ(self.kill, 1);
    EXPECT_FALSE(second.IsActive());
    // With the first two, these make 8 frames of 0.125 s, just enough for the one-second survivor.
    // It comes after both killed tweens, so it shows that removing them in mid-update skipped
    // nobody.
    Frames(6, 0.125);
    EXPECT_EQ(self.update, 2);
    EXPECT_EQ(survivor.complete, 1);
    EXPECT_EQ(eng::Tweens::ActiveCount(), 0u);
}

TEST_F(TweenTest, CallbackMayReplaceOrClearItself) {
    eng::Transform* t = Make();
    int updates = 0, replaced = 0;
    Tween w;
    w = eng::DOMoveX(t, 1.0f, 1.0f).OnUpdate([&] {
        // Clears the callback while it is running, and the count must then stay at 2.
        if (++updates == 2) w.OnUpdate(nullptr);
    });
    // The first step swaps in a new callback that must not run for that same step, so of three
    // loops only the last two are counted.
    w.OnStepComplete([&] { w.OnStepComplete([&] { ++replaced; }); }).SetLoops(3);
    Frames(12, 0.25);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(replaced, 2);
}

TEST_F(TweenTest, HandleCapturedByItsOwnCallbackIsFreed) {
    eng::Transform* t = Make();
    std::weak_ptr<eng::detail::TweenCore> state;
    {
        Tween w = eng::DOMoveX(t, 1.0f, 0.5f);
        // The captured copy makes a cycle: the tween holds its callback, and the callback holds
        // the tween's handle. It is freed only if a finished tween lets go of its callbacks.
        w.OnUpdate([w] { (void)w.IsActive(); });
        // A weak pointer watches the state without keeping it alive, and the block's end drops the
        // outer handle.
        state = w.core();
    }
    Frames(4, 0.25);
    EXPECT_TRUE(state.expired());
}

TEST_F(TweenTest, ClearKillsWithoutCallbacks) {
    eng::Transform* t = Make();
    Calls c;
    Watch(eng::DOMoveX(t, 1.0f, 1.0f), c);
    Watch(eng::DOMoveY(t, 1.0f, 1.0f).SetDelay(2.0f), c);
    Frames(1, 0.25);
    const float x = t->position().x;
    // One tween is under way and the other is still in its delay. Both go without a complete or
    // kill callback, and x stays where the last frame left it.
    engine->tweens().Clear();
    EXPECT_EQ(eng::Tweens::ActiveCount(), 0u);
    Frames(4, 0.25);
    EXPECT_EQ(t->position().x, x);
    EXPECT_EQ(c.complete, 0);
    EXPECT_EQ(c.kill, 0);
}

TEST_F(TweenTest, GotoPausesAndRestartReplays) {
    eng::Transform* t = Make();
    Calls c;
    Tween w = Watch(eng::DOMoveX(t, 10.0f, 1.0f).SetAutoKill(false).SetDelay(0.5f), c);
    // The time given to Goto does not include the delay: 0.5 is the middle of the move, where the
    // default ease gives 7.5. It also pauses the tween, so the next frames change nothing.
    w.Goto(0.5f);
    EXPECT_NEAR(t->position().x, 7.5f, 1e-4f);
    Frames(2, 0.25);
    EXPECT_NEAR(t->position().x, 7.5f, 1e-4f);
    EXPECT_FALSE(w.IsPlaying());
    w.Play();
    // Play resumes from the middle, so the remaining half second finishes the move without waiting
    // for the delay.
    Frames(2, 0.25);
    EXPECT_EQ(t->position().x, 10.0f);
    EXPECT_EQ(c.complete, 1);
    EXPECT_TRUE(w.IsActive());  // no auto kill
    w.Restart();
    EXPECT_EQ(t->position().x, 0.0f);
    Frames(2, 0.25);
    EXPECT_EQ(t->position().x, 0.0f);  // the delay again
    Frames(4, 0.25);
    EXPECT_EQ(t->position().x, 10.0f);
    EXPECT_EQ(c.complete, 2);
    // The start callback does not fire again for a restart, though completion is counted for both
    // runs.
    EXPECT_EQ(c.start, 1);
    w.Kill();
    EXPECT_EQ(c.kill, 1);
}

TEST_F(TweenTest, CountsAndIds) {
    eng::Transform* t = Make();
    eng::Transform* u = Make();
    eng::DOMoveX(t, 1.0f, 1.0f).SetId("bounce");
    eng::DOMoveY(t, 1.0f, 1.0f).Pause();
    eng::DOMoveX(u, 1.0f, 1.0f).SetId("bounce");
    EXPECT_EQ(eng::Tweens::ActiveCount(), 3u);
    // A paused tween counts as active but not as playing.
    EXPECT_EQ(eng::Tweens::PlayingCount(), 2u);
    EXPECT_EQ(eng::Tweens::CountOf(t), 2u);
    // An id reaches across targets, one tween on t and one on u. What remains is the paused tween,
    // so the KillAll count shows that it takes paused ones as well.
    EXPECT_EQ(eng::Tweens::KillById("bounce"), 2);
    EXPECT_EQ(eng::Tweens::ActiveCount(), 1u);
    EXPECT_EQ(eng::Tweens::KillAll(), 1);
    EXPECT_EQ(eng::Tweens::ActiveCount(), 0u);
}

}  // namespace
