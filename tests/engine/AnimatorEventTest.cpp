#include "AnimatorFixture.h"

namespace {

// A 1 s clip with events; frames of step seconds; the frame (from 1) of each event heard.
class AnimatorEventTest : public AnimatorTest {
public:
    void SetUp() override {
        AnimatorTest::SetUp();
        unit->AddComponent<HitReceiver>(&heard);
    }
    std::vector<std::string> Run(const std::shared_ptr<eng::AnimationClip>& clip, int frames, double step) {
        eng::AnimatorControllerBuilder b("C");
        b.AddState("S", clip);
        Use(b);
        std::vector<std::string> out;
        for (int f = 1; f <= frames; ++f) {
            heard.lines.clear();
            Frames(1, step);
            for (const auto& l : heard.lines) out.push_back(fmt::format("{}:{}", f, l));
        }
        return out;
    }
};

std::shared_ptr<eng::AnimationClip> Clip(bool loop, std::initializer_list<std::pair<float, const char*>> events) {
    auto clip = std::make_shared<eng::AnimationClip>("Clip", 1.0f, loop);
    for (const auto& [t, arg] : events) clip->AddEvent(t, "Hit", arg);
    return clip;
}

}  // namespace

TEST_F(AnimatorEventTest, LoopingClipEventsFireOnceEachLoopAlsoAcrossTheWrap) {
    // Frames of 0.3 s (frame 1 enters the state): frame 8 runs from 1.8 to 2.1, the end of the
    // second loop and the start of the third.
    const auto got = Run(Clip(true, {{0.85f, "late"}, {0.05f, "early"}}), 8, 0.3);
    EXPECT_EQ(got, (std::vector<std::string>{"2:Hit early", "4:Hit late", "5:Hit early", "8:Hit late",
                                             "8:Hit early"}));
}

TEST_F(AnimatorEventTest, OnceThroughClipEventsFireOnceUpToItsVeryEnd) {
    const auto got = Run(Clip(false, {{0.0f, "start"}, {0.5f, "half"}, {1.0f, "end"}}), 14, kStep);
    EXPECT_EQ(got, (std::vector<std::string>{"2:Hit start", "5:Hit half", "9:Hit end"}));
}

TEST_F(AnimatorEventTest, EventsDueInOneFrameAllFireInTimeOrder) {
    const auto got = Run(Clip(true, {{0.3f, "b"}, {0.2f, "a"}, {0.3f, "c"}}), 2, 0.3);
    EXPECT_EQ(got, (std::vector<std::string>{"2:Hit a", "2:Hit b", "2:Hit c"}));
}

TEST_F(AnimatorEventTest, OnlyEnabledReceiversHearAndAnUnheardEventIsLoggedOnce) {
    auto clip = Clip(true, {{0.1f, "x"}});
    clip->AddEvent(0.2f, "Nobody");
    unit->GetComponent<HitReceiver>()->set_enabled(false);
    const auto got = Run(clip, 20, kStep);  // two loops and a half
    EXPECT_TRUE(got.empty());
    int lines = 0;
    for (const auto& l : logged) lines += l.find("no receiver for the clip event") != std::string::npos;
    EXPECT_EQ(lines, 2);  // "Hit" with its receiver off, and "Nobody"
}

TEST_F(AnimatorEventTest, AReceiverMayStopTheAnimatorFromItsEvent) {
    // The event turns the animator off mid-step: it stops there and starts afresh when back on.
    struct Stopper : eng::Component, eng::AnimationEventReceiver {
        eng::Animator* animator = nullptr;
        bool OnAnimationEvent(std::string_view, const std::string&) override {
            animator->set_enabled(false);
            return true;
        }
    };
    auto* stopper = unit->AddComponent<Stopper>();
    stopper->animator = animator;
    eng::AnimatorControllerBuilder b("C");
    b.AddState("Idle", Hold("Idle", 0));
    b.AddState("Slide", Clip(true, {{0.25f, "stop"}}));
    b.SetDefaultState("Slide");
    Use(b);
    Steps(3);
    EXPECT_FALSE(animator->enabled());
    animator->set_enabled(true);
    EXPECT_EQ(State(), "Slide");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
}
