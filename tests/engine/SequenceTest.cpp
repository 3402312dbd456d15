/*
 * Checks how a sequence lays tweens, pauses and callbacks on one timeline and plays them. Tests
 * build a sequence from tweens on fresh transforms, move time forward with Play, and compare
 * positions with values worked out by hand. Others cover loops, jumps in time, killing and
 * completing, and what a sequence refuses. A tween must be added before it or the sequence has
 * started; from then on the sequence drives it.
 */
#include "EngineFixture.h"

#include "engine/Transform.h"
#include "engine/Tweens.h"

#include <vector>

namespace {

using eng::Ease;
using eng::LoopType;
using eng::Sequence;
using eng::Tween;
using glm::vec3;

class SequenceTest : public EngineTest {
public:
    eng::Transform* Make(const char* name = "t") { return eng::GameObject::Create(name)->transform(); }
    static Tween MoveX(eng::Transform* t, float to, float duration) {
        return eng::DOMoveX(t, to, duration).SetEase(Ease::Linear);
    }
    // Runs frames of 0.25 s until the sequence has played for seconds since the last call.
    void Play(float seconds) { Frames(static_cast<int>(seconds * 4.0f + 0.5f), 0.25); }
};

TEST_F(SequenceTest, AppendJoinInsertTiming) {
    eng::Transform* a = Make("a");
    eng::Transform* b = Make("b");
    eng::Transform* c = Make("c");
    eng::Transform* d = Make("d");
    int called = 0;
    float calledAt = -1.0f;
    Sequence s = Sequence::Create();
    // Append places a tween at the current end and Join at the start of the one appended last. b
    // runs until 2, so c starts there and not at 1. Insert uses an absolute time and here leaves
    // the end where it is.
    s.Append(MoveX(a, 1, 1))        // 0..1
        .Join(MoveX(b, 1, 2))       // 0..2
        .Append(MoveX(c, 1, 1))     // 2..3
        .Insert(0.5f, MoveX(d, 1, 1))  // 0.5..1.5
        .AppendInterval(1.0f)       // 3..4
        .AppendCallback([&] {
            ++called;
            calledAt = s.Elapsed();
        });
    EXPECT_FLOAT_EQ(s.Duration(), 4.0f);

    struct Check {
        float time, a, b, c, d;
        int called;
    };
    // For example at 1.5 s: b is 1.5 / 2 = 0.75 and d, which began at 0.5, has just reached 1. The
    // row at 5 s shows that the callback does not run again.
    const std::vector<Check> checks = {
        {0.5f, 0.5f, 0.25f, 0.0f, 0.0f, 0},
        {1.0f, 1.0f, 0.5f, 0.0f, 0.5f, 0},
        {1.5f, 1.0f, 0.75f, 0.0f, 1.0f, 0},
        {2.5f, 1.0f, 1.0f, 0.5f, 1.0f, 0},
        {3.5f, 1.0f, 1.0f, 1.0f, 1.0f, 0},
        {4.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1},
        {5.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1},
    };
    float now = 0.0f;
    for (const Check& k : checks) {
        SCOPED_TRACE(k.time);
        Play(k.time - now);
        now = k.time;
        EXPECT_NEAR(a->position().x, k.a, 1e-5f);
        EXPECT_NEAR(b->position().x, k.b, 1e-5f);
        EXPECT_NEAR(c->position().x, k.c, 1e-5f);
        EXPECT_NEAR(d->position().x, k.d, 1e-5f);
        EXPECT_EQ(called, k.called);
    }
    EXPECT_FLOAT_EQ(calledAt, 4.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, PrependShiftsTheTimeline) {
    eng::Transform* a = Make("a");
    eng::Transform* b = Make("b");
    Sequence s = Sequence::Create();
    // Each prepend pushes back everything already there: a moves from 0..1 to 1..2 and then to
    // 1.5..2.5, while b ends up at 0.5..1.5.
    s.Append(MoveX(a, 1, 1)).Prepend(MoveX(b, 1, 1)).PrependInterval(0.5f);  // wait, b, then a
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Play(1.0f);
    EXPECT_NEAR(b->position().x, 0.5f, 1e-5f);
    EXPECT_EQ(a->position().x, 0.0f);
    Play(1.0f);
    EXPECT_NEAR(a->position().x, 0.5f, 1e-5f);
}

TEST_F(SequenceTest, ChildrenReadStartValuesWhenReached) {
    eng::Transform* t = Make();
    Sequence s = Sequence::Create();
    // Values over time: 0 to 2, 2 to 3, then 3 to 0, as the last tween is absolute. Start values
    // taken when the sequence was built would make the second hop start from 0.
    s.Append(eng::DOMoveY(t, 2.0f, 1.0f).SetRelative().SetEase(Ease::Linear))
        .Append(eng::DOMoveY(t, 1.0f, 1.0f).SetRelative().SetEase(Ease::Linear))
        .Append(eng::DOMoveY(t, 0.0f, 1.0f).SetEase(Ease::Linear));
    Play(1.5f);
    EXPECT_NEAR(t->position().y, 2.5f, 1e-5f);  // the second hop starts from 2
    Play(1.0f);
    EXPECT_NEAR(t->position().y, 1.5f, 1e-5f);  // half way down from 3
    Play(0.5f);
    EXPECT_EQ(t->position().y, 0.0f);
}

TEST_F(SequenceTest, LongFrameHandsOverInOrder) {
    // One frame crossing both tweens still finishes the first before the second starts.
    eng::Transform* t = Make();
    Sequence s = Sequence::Create();
    s.Append(eng::DOMoveY(t, 2.0f, 0.1f).SetRelative()).Append(eng::DOMoveY(t, 1.0f, 0.1f).SetRelative());
    // A frame of 0.3 s passes the whole 0.2 s. The result 3 needs the second tween to take its
    // start at 2.
    engine->Frame(0.3);
    EXPECT_EQ(t->position().y, 3.0f);
}

TEST_F(SequenceTest, JumpsBothWaysHandOverInOrder) {
    eng::Transform* t = Make();
    Sequence s = Sequence::Create();
    s.Append(eng::DOMoveY(t, 2.0f, 1.0f).SetRelative().SetEase(Ease::Linear))
        .Append(eng::DOMoveY(t, 1.0f, 1.0f).SetRelative().SetEase(Ease::Linear));
    struct Jump {
        float to, y;
    };
    // Back into the first tween the second must give the property back, and forward again.
    const std::vector<Jump> jumps = {{1.5f, 2.5f}, {0.5f, 1.0f}, {1.75f, 2.75f}, {0.0f, 0.0f}, {2.0f, 3.0f}};
    for (const Jump& j : jumps) {
        SCOPED_TRACE(j.to);
        s.Goto(j.to);
        EXPECT_NEAR(t->position().y, j.y, 1e-5f);
    }
}

TEST_F(SequenceTest, Loops) {
    struct Check {
        float time, y;
    };
    struct Case {
        LoopType type;
        std::vector<Check> checks;
        // Restart passes both ends in each of its 2 loops. Yoyo turns round at the end, so the end
        // callback runs once, while the start callback runs at the beginning and again on return.
        int startCalls, endCalls;  // the middle callback runs twice either way
    };
    // Up 2 then down 1 relative: y 0 -> 2 -> 1 over two seconds.
    const std::vector<Case> cases = {
        {LoopType::Restart, {{0.5f, 1.0f}, {1.5f, 1.5f}, {2.5f, 1.0f}, {4.0f, 1.0f}}, 2, 2},
        {LoopType::Yoyo, {{0.5f, 1.0f}, {1.5f, 1.5f}, {2.5f, 1.5f}, {3.5f, 1.0f}, {4.0f, 0.0f}}, 2, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(static_cast<int>(k.type));
        // Each case gets a fresh fixture, so tweens and objects of the first cannot reach into the
        // second.
        TearDown();
        SetUp();
        eng::Transform* t = Make();
        int atStart = 0, atMiddle = 0, atEnd = 0, steps = 0, completes = 0;
        Sequence s = Sequence::Create();
        s.InsertCallback(0.0f, [&] { ++atStart; })
            .Append(eng::DOMoveY(t, 2.0f, 1.0f).SetRelative().SetEase(Ease::Linear))
            .Append(eng::DOMoveY(t, -1.0f, 1.0f).SetRelative().SetEase(Ease::Linear))
            .InsertCallback(1.0f, [&] { ++atMiddle; })
            .AppendCallback([&] { ++atEnd; })
            .SetLoops(2, k.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completes; });
        float now = 0.0f;
        for (const Check& c : k.checks) {
            SCOPED_TRACE(c.time);
            Play(c.time - now);
            now = c.time;
            EXPECT_NEAR(t->position().y, c.y, 1e-5f);
        }
        Play(1.0f);
        EXPECT_EQ(atStart, k.startCalls);
        EXPECT_EQ(atMiddle, 2);
        EXPECT_EQ(atEnd, k.endCalls);
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(completes, 1);
    }
}

TEST_F(SequenceTest, EaseDelayAndCallbacksOfTheWhole) {
    eng::Transform* t = Make();
    std::vector<std::string> calls;
    Tween child = MoveX(t, 1.0f, 1.0f).OnStart([&] { calls.push_back("child start"); }).OnComplete([&] {
        calls.push_back("child complete");
    });
    Sequence s = Sequence::Create();
    s.Append(child)
        .SetEase(Ease::InQuad)
        .SetDelay(0.5f)
        .OnStart([&] { calls.push_back("start"); })
        .OnComplete([&] { calls.push_back("complete"); });
    // The delay has just run out, so the start callbacks have fired while x is still 0.
    Play(0.5f);
    EXPECT_EQ(t->position().x, 0.0f);
    EXPECT_EQ(calls, std::vector<std::string>({"start", "child start"}));
    Play(0.5f);
    // Half of the one second has passed; InQuad turns 0.5 into 0.5 * 0.5 = 0.25, and the linear
    // child follows that eased time.
    EXPECT_NEAR(t->position().x, 0.25f, 1e-5f);
    Play(0.5f);
    EXPECT_EQ(t->position().x, 1.0f);
    EXPECT_EQ(calls, std::vector<std::string>({"start", "child start", "child complete", "complete"}));
}

TEST_F(SequenceTest, KillAndComplete) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "Complete" : "Kill");
        eng::Transform* a = Make("a");
        eng::Transform* b = Make("b");
        int completes = 0, kills = 0, childCompletes = 0;
        Tween second = MoveX(b, 1.0f, 1.0f).OnComplete([&] { ++childCompletes; });
        Sequence s = Sequence::Create();
        s.Append(MoveX(a, 1.0f, 1.0f))
            .Append(second)
            .OnComplete([&] { ++completes; })
            .OnKill([&] { ++kills; });
        Play(0.5f);
        if (complete) {
            s.Complete();
        } else {
            s.Kill();
        }
        // Kill leaves the values where they are, a halfway and b untouched. Complete carries both
        // tweens to their ends and runs the completion callbacks.
        EXPECT_EQ(a->position().x, complete ? 1.0f : 0.5f);
        EXPECT_EQ(b->position().x, complete ? 1.0f : 0.0f);
        EXPECT_EQ(completes, complete ? 1 : 0);
        EXPECT_EQ(childCompletes, complete ? 1 : 0);
        // OnKill runs once either way, since completing a sequence also ends it.
        EXPECT_EQ(kills, 1);
        EXPECT_FALSE(s.IsActive());
        EXPECT_FALSE(second.IsActive());
        Play(2.0f);
        EXPECT_EQ(b->position().x, complete ? 1.0f : 0.0f);
        EXPECT_EQ(completes, complete ? 1 : 0);
    }
}

TEST_F(SequenceTest, ChildrenBelongToTheSequence) {
    eng::Transform* t = Make();
    Tween child = MoveX(t, 1.0f, 1.0f);
    Sequence s = Sequence::Create();
    s.Append(child);
    EXPECT_EQ(eng::Tweens::ActiveCount(), 1u);  // the sequence only
    // With the sequence paused, movement of t could come only from the child itself, which must
    // ignore both Play and Kill.
    s.Pause();
    child.Play();
    child.Kill();
    Play(0.5f);
    EXPECT_EQ(t->position().x, 0.0f);  // not updated on its own, not killable on its own
    EXPECT_TRUE(child.IsActive());
    EXPECT_TRUE(LogContains("driven by its sequence"));
    s.Play();
    Play(0.5f);
    EXPECT_NEAR(t->position().x, 0.5f, 1e-5f);
}

TEST_F(SequenceTest, DestroyedChildTargetDoesNotStopTheRest) {
    eng::Transform* a = Make("a");
    eng::Transform* b = Make("b");
    Sequence s = Sequence::Create();
    s.Append(MoveX(a, 1.0f, 1.0f)).Join(MoveX(b, 1.0f, 1.0f));
    Play(0.25f);
    // Destroys the target of one tween in mid-play. The sequence has to go on without it, bring b
    // to 1 and end as usual.
    eng::GameObject::Destroy(a->gameObject());
    Play(1.0f);
    EXPECT_EQ(b->position().x, 1.0f);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, RefusesWhatItCannotHold) {
    eng::Transform* t = Make();
    Tween running = MoveX(t, 1.0f, 1.0f);
    Sequence started = Sequence::Create();
    started.Append(MoveX(Make(), 1.0f, 2.0f));
    Play(0.25f);
    Sequence fresh = Sequence::Create();
    // A started tween and the sequence itself are both turned away; the call still returns
    // something to chain on, so one refusal does not break the chain.
    fresh.Append(running).Append(fresh);
    EXPECT_FLOAT_EQ(fresh.Duration(), 0.0f);  // both refused
    EXPECT_TRUE(LogContains("cannot add a tween that was killed, has started"));
    EXPECT_TRUE(LogContains("cannot add a sequence to itself"));
    started.Append(MoveX(Make(), 1.0f, 1.0f));
    EXPECT_TRUE(LogContains("cannot change a sequence that has started"));
    EXPECT_FLOAT_EQ(started.Duration(), 2.0f);
    Play(0.75f);
    EXPECT_EQ(t->position().x, 1.0f);  // a refused tween plays on its own
}

TEST_F(SequenceTest, EndlessChildPlaysOnceAndNestedSequencesRun) {
    eng::Transform* a = Make("a");
    eng::Transform* b = Make("b");
    Sequence inner = Sequence::Create();
    // An endless child would leave no finite length, so it counts as one pass: inner lasts 1 + 1 =
    // 2 and outer, below, (1 + 2) * 2 = 6.
    inner.Append(MoveX(a, 1.0f, 1.0f).SetLoops(-1)).Append(MoveX(b, 1.0f, 1.0f));
    EXPECT_TRUE(LogContains("endless loop inside a sequence plays once"));
    EXPECT_FLOAT_EQ(inner.Duration(), 2.0f);
    Sequence outer = Sequence::Create();
    outer.AppendInterval(1.0f).Append(inner).SetLoops(2, LoopType::Yoyo);
    EXPECT_FLOAT_EQ(outer.Duration(), 6.0f);
    Play(1.5f);
    EXPECT_NEAR(a->position().x, 0.5f, 1e-5f);
    Play(1.0f);
    EXPECT_NEAR(b->position().x, 0.5f, 1e-5f);
    Play(1.0f);  // turned back at 3 s, now at 2.5 on the way down
    EXPECT_NEAR(b->position().x, 0.5f, 1e-5f);
    // Reaches 6 s, the end of the way back, where both tweens have returned to their starts.
    Play(2.5f);
    EXPECT_EQ(a->position().x, 0.0f);
    EXPECT_EQ(b->position().x, 0.0f);
    EXPECT_FALSE(outer.IsActive());
}

}  // namespace
