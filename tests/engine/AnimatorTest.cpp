/*
 * Checks the animator's state machine and the poses it writes. A test builds a controller,
 * installs it with Use, sets parameters and runs frames with Steps; it then reads the state's
 * name, its normalised time, the arm's position, the callbacks heard or the log. Frame 1 enters
 * the default state at 0, so n steps bring a one-second clip to (n - 1) / 8. A transition whose
 * conditions already hold is taken in that same first frame, which the expected times rely on.
 */
#include "AnimatorFixture.h"

#include <cmath>

#include "engine/Time.h"

namespace {

using Mode = eng::AnimatorConditionMode;

}  // namespace

TEST_F(AnimatorTest, ConditionsOnEachParameterTypeDecideTheTransition) {
    struct Case {
        const char* what;
        const char* parameter;
        Mode mode;
        float threshold;
        void (*set)(eng::Animator&);
        bool taken;
    } cases[] = {
        {"bool set, If", "B", Mode::If, 0, [](eng::Animator& a) { a.SetBool("B", true); }, true},
        {"bool unset, If", "B", Mode::If, 0, [](eng::Animator&) {}, false},
        {"bool unset, IfNot", "B", Mode::IfNot, 0, [](eng::Animator&) {}, true},
        {"bool set, IfNot", "B", Mode::IfNot, 0, [](eng::Animator& a) { a.SetBool("B", true); }, false},
        {"int equal", "I", Mode::Equals, 2, [](eng::Animator& a) { a.SetInteger("I", 2); }, true},
        {"int other", "I", Mode::Equals, 2, [](eng::Animator& a) { a.SetInteger("I", 1); }, false},
        {"int not equal", "I", Mode::NotEqual, 0, [](eng::Animator& a) { a.SetInteger("I", 1); }, true},
        {"int greater", "I", Mode::Greater, 1, [](eng::Animator& a) { a.SetInteger("I", 2); }, true},
        {"float at the line, Greater", "F", Mode::Greater, 0.5f, [](eng::Animator& a) { a.SetFloat("F", 0.5f); }, false},
        {"float above", "F", Mode::Greater, 0.5f, [](eng::Animator& a) { a.SetFloat("F", 0.6f); }, true},
        {"float below", "F", Mode::Less, 0.5f, [](eng::Animator& a) { a.SetFloat("F", 0.4f); }, true},
        {"trigger set", "T", Mode::If, 0, [](eng::Animator& a) { a.SetTrigger("T"); }, true},
        {"trigger unset", "T", Mode::If, 0, [](eng::Animator&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        eng::AnimatorControllerBuilder b("C");
        b.AddBool("B").AddInt("I").AddFloat("F").AddTrigger("T");
        b.AddState("Idle", Hold("Idle", 0));
        b.AddState("Go", Hold("Go", 1));
        b.AddTransition("Idle", "Go").When(c.parameter, c.mode, c.threshold);
        // The animator is the same for all rows; the newly built controller brings the parameters
        // back to their defaults, so a value set for one row does not reach the next.
        Use(b);
        c.set(*animator);
        Steps(2);
        EXPECT_EQ(State(), c.taken ? "Go" : "Idle");
        // The transition has no duration, so the arm is wholly in the new pose, at 1, with nothing
        // of Idle's 0 mixed in.
        EXPECT_FLOAT_EQ(ArmX(), c.taken ? 1.0f : 0.0f);
    }
}

TEST_F(AnimatorTest, ATriggerWaitsForItsTransitionAndIsUsedUpByIt) {
    eng::AnimatorControllerBuilder b("C");
    b.AddTrigger("Hit").AddBool("Ready");
    b.AddState("Idle");
    b.AddState("Hurt");
    // Both conditions must hold. With Ready still false the transition is not taken, and a trigger
    // is used up only by a transition that is taken.
    b.AddTransition("Idle", "Hurt").If("Ready").If("Hit");
    b.AddTransition("Hurt", "Idle").If("Hit");  // would bounce straight back if the trigger stayed
    Use(b);
    animator->SetTrigger("Hit");
    Steps(3);
    EXPECT_EQ(State(), "Idle");           // no transition could take it yet
    EXPECT_TRUE(animator->GetBool("Hit"));  // so it is still set
    animator->SetBool("Ready", true);
    Steps(1);
    EXPECT_EQ(State(), "Hurt");
    EXPECT_FALSE(animator->GetBool("Hit"));
    Steps(3);
    EXPECT_EQ(State(), "Hurt");
    // Set and reset with no frame between: the trigger is withdrawn before a transition can see
    // it, so Hurt -> Idle is not taken.
    animator->SetTrigger("Hit");
    animator->ResetTrigger("Hit");
    Steps(2);
    EXPECT_EQ(State(), "Hurt");
}

TEST_F(AnimatorTest, ABlendIsHalfWayAtHalfItsTimeAndEndsOnTheNewPose) {
    // Idle also keys the body's scale, which Run leaves alone: it returns to its resting scale.
    auto idle = Hold("Idle", 0);
    idle->AddScaleKey("Body", 0.0f, {3, 3, 3});
    eng::AnimatorControllerBuilder b("C");
    b.AddBool("Run");
    b.AddState("Idle", idle);
    b.AddState("Run", Hold("Run", 8));
    b.AddTransition("Idle", "Run").If("Run").Duration(0.5f);
    Use(b);
    Steps(1);
    EXPECT_FLOAT_EQ(body->localScale().x, 3.0f);
    animator->SetBool("Run", true);
    // This frame only starts the blend, at weight 0; the next two bring it to 0.25 / 0.5 = 0.5.
    Steps(1);  // the blend starts
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_EQ(animator->GetNextAnimatorStateInfo().name, "Run");
    Steps(2);  // 0.25 s of 0.5
    // Half-way from 0 to 8 is 4. For the scale, half-way from the keyed 3 to the resting 1 is 2.
    EXPECT_FLOAT_EQ(ArmX(), 4.0f);
    EXPECT_FLOAT_EQ(body->localScale().x, 2.0f);
    // Two more steps make 0.5 s in all, so the blend is over and Run becomes the current state.
    Steps(2);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(State(), "Run");
    EXPECT_FLOAT_EQ(ArmX(), 8.0f);
    EXPECT_FLOAT_EQ(body->localScale().x, 1.0f);
}

TEST_F(AnimatorTest, RotationsBlendAlongTheShorterArc) {
    auto a = std::make_shared<eng::AnimationClip>("A", 1.0f, true);
    a->AddEulerKey("Body", 0.0f, {0, 170, 0});
    auto c = std::make_shared<eng::AnimationClip>("B", 1.0f, true);
    c->AddEulerKey("Body", 0.0f, {0, -170, 0});
    eng::AnimatorControllerBuilder b("C");
    b.AddTrigger("Go");
    b.AddState("A", a);
    b.AddState("B", c);
    b.AddTransition("A", "B").If("Go").Duration(0.5f);
    Use(b);
    animator->SetTrigger("Go");
    // The trigger was set before frame 1, so that frame enters A and starts the blend; the two
    // after it give 0.25 s of 0.5, the half-way point.
    Steps(3);
    // Half-way between 170 and 190 degrees is 180, not 0.
    EXPECT_NEAR(body->localEulerAngles().y, 180.0f, 0.01f);
}

// The normalised time counts on past 1 for both clips; only the sampling differs. At 1.25 the
// looping clip is read at 0.25, giving x = 0.25 * 4 = 1, and the other one stays at its last key,
// 4.
TEST_F(AnimatorTest, AClipThatDoesNotLoopHoldsItsLastPoseAndOneThatLoopsWraps) {
    for (const bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "looping" : "once");
        eng::AnimatorControllerBuilder b("C");
        b.AddState("Slide", Slide("Slide", 4, loop));
        Use(b);
        Steps(11);  // 1.25 clip lengths
        EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.25f);
        EXPECT_FLOAT_EQ(ArmX(), loop ? 1.0f : 4.0f);
        EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().loop, loop);
    }
}

TEST_F(AnimatorTest, SpeedScalesPlaybackAndTheClockStopsItAtTimeScaleZero) {
    eng::AnimatorControllerBuilder b("C");
    b.AddState("Slide", Slide("Slide", 8, false)).Speed(2.0f);
    Use(b);
    Steps(1);
    // The two speeds multiply: 2 * 0.5 = 1, so the two steps below add 0.25 s of a one-second
    // clip, and the arm is at 0.25 * 8 = 2.
    animator->set_speed(0.5f);
    Steps(2);  // 2 x 0.125 s at half speed of a state at double speed
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f);
    // The length takes in the state's speed but not the animator's: 1 s / 2 = 0.5 s, where both
    // together would give 1 s.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().length, 0.5f);
    EXPECT_FLOAT_EQ(ArmX(), 2.0f);
    eng::Time::set_timeScale(0.0f);
    Steps(4);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f);
    animator->set_speed(-3.0f);  // taken as stopped
    // The clock has to run again here, or the unchanged time would say nothing about the negative
    // speed.
    eng::Time::set_timeScale(1.0f);
    Steps(2);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f);
}

TEST_F(AnimatorTest, AnExitTimeTransitionWaitsForItsTime) {
    eng::AnimatorControllerBuilder b("C");
    b.AddBool("Tired");
    b.AddState("Attack", Slide("Attack", 1, false));
    b.AddState("Idle", Hold("Idle", 0));
    b.AddState("Rest", Hold("Rest", 5));
    b.AddTransition("Attack", "Idle").ExitTime(1.0f);
    // Below 1, the exit time comes round in each loop: the condition counts only at that moment.
    b.AddTransition("Idle", "Rest").If("Tired").ExitTime(0.5f);
    Use(b);
    Steps(8);  // 0.875 of the attack
    EXPECT_EQ(State(), "Attack");
    // The eighth advancing frame brings the attack to 1.0, and the transition is taken in that
    // same frame. Idle starts at 0 there, which the counts below build on.
    Steps(1);
    EXPECT_EQ(State(), "Idle");
    Steps(2);  // Idle at 0.25
    animator->SetBool("Tired", true);
    Steps(1);
    EXPECT_EQ(State(), "Idle");  // 0.375: not yet
    Steps(1);
    EXPECT_EQ(State(), "Rest");  // 0.5 reached
}

TEST_F(AnimatorTest, AnyStateTransitionsLeaveEveryStateButNotTheirOwnDestination) {
    eng::AnimatorControllerBuilder b("C");
    b.AddInt("State").AddBool("Dead");
    b.AddState("Idle");
    b.AddState("Attack");
    b.AddState("Death");
    b.AddTransition("Idle", "Attack").Equals("State", 1);
    // Attack has no transition of its own to Death; this one serves whichever state is current.
    // Dead is a bool, which a transition does not use up, so the condition still holds while Death
    // plays.
    b.AddAnyStateTransition("Death").If("Dead");
    Use(b);
    animator->SetInteger("State", 1);
    Steps(2);
    ASSERT_EQ(State(), "Attack");
    animator->SetBool("Dead", true);
    Steps(1);
    EXPECT_EQ(State(), "Death");
    Steps(5);
    EXPECT_EQ(State(), "Death");
    EXPECT_LT(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.0f);  // not restarted each frame
}

// Two animators share one controller, and only the first is triggered. The copies of a behaviour
// keep the same Heard pointer, so both animators write into one list, while each copy has its own
// updates counter.
TEST_F(AnimatorTest, BehavioursAreCopiedPerAnimatorAndHearEnterUpdateExit) {
    Heard other;
    eng::AnimatorControllerBuilder b("C");
    b.AddTrigger("Go");
    // A state without a clip counts time as if it were one second long, hence the steps of 0.125
    // in the expected lines.
    b.AddState("A").AddBehaviour(TraceBehaviour(&heard));
    b.AddState("B").AddBehaviour(TraceBehaviour(&heard));
    b.AddTransition("A", "B").If("Go").Duration(0.25f);
    auto controller = b.Build();
    animator->set_runtimeAnimatorController(controller);
    auto* second = eng::GameObject::Create("Second")->AddComponent<eng::Animator>();
    second->set_runtimeAnimatorController(controller);
    Steps(2);
    animator->SetTrigger("Go");
    Steps(3);
    // One row or pair of rows per frame. While blending, the state being left is updated before
    // the new one; its exit follows both updates in the frame that completes the 0.25 s, two steps
    // after the enter.
    EXPECT_EQ(heard.lines, (std::vector<std::string>{
                               "enter A 0", "enter A 0",       // both animators start
                               "update A 0.125", "update A 0.125",
                               "update A 0.25", "enter B 0",   // the blend starts
                               "update A 0.25",
                               "update A 0.375", "update B 0.125", "update A 0.375",
                               "update A 0.5", "update B 0.25", "exit A 0.5", "update A 0.5",
                           }));
    // GetBehaviour finds the copy on A here. On the first animator the one on B was updated just
    // twice, so the count of 4 tells them apart.
    EXPECT_NE(animator->GetBehaviour<TraceBehaviour>(), second->GetBehaviour<TraceBehaviour>());
    // Each copy on A counted its own animator's four frames there.
    EXPECT_EQ(animator->GetBehaviour<TraceBehaviour>()->updates, 4);
    EXPECT_EQ(second->GetBehaviour<TraceBehaviour>()->updates, 4);
}

// Both rows push the time step out of float range: 3e38 * 3e38 overflows, and so does 0.125 s
// divided by a length of about 1e-45. Time and pose must still come out finite.
TEST_F(AnimatorTest, AbsurdSpeedsOrClipLengthsLeaveTimeAndPoseFinite) {
    unit->AddComponent<HitReceiver>(&heard);
    const struct {
        const char* name;
        float length, stateSpeed, animatorSpeed;
    } cases[] = {
        {"speeds near the float limit", 1.0f, 3e38f, 3e38f},
        {"a clip a denormal long", 1e-45f, 1.0f, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = std::make_shared<eng::AnimationClip>("Blur", c.length, true);
        clip->AddPositionKey("Body/Arm", 0.0f, {0, 0, 0}).AddPositionKey("Body/Arm", 1.0f, {4, 0, 0});
        // With a receiver on the unit, event handling also meets these huge steps, and the test
        // ends only if that work does.
        clip->AddEvent(0.5f, "Hit", "blur");
        eng::AnimatorControllerBuilder b("C");
        b.AddState("Blur", clip).Speed(c.stateSpeed);
        Use(b);
        animator->set_speed(c.animatorSpeed);
        Steps(3);
        EXPECT_TRUE(std::isfinite(animator->GetCurrentAnimatorStateInfo().normalizedTime));
        EXPECT_TRUE(std::isfinite(ArmX()));
    }
    // Not a number samples as the first key.
    const auto slide = Slide("S", 4, true);
    const auto& curve = slide->curves().front();
    // A NaN compares false with every key time, so a search by comparison alone would not settle
    // on a key; the first one is the agreed answer.
    EXPECT_EQ(eng::AnimationClip::Sample(curve, std::nanf("")), curve.keys.front().value);
}

TEST_F(AnimatorTest, AStateBlendingIntoItselfUpdatesItsBehavioursFromTheNewPassOnly) {
    // A hit reaction restarted by the next hit: its behaviours were entered again and follow the
    // new pass; the pass being left still ends with an exit.
    eng::AnimatorControllerBuilder b("C");
    // Frames 1 to 3 bring the first pass to 0.25. Frame 4 updates it to 0.375 and enters the new
    // pass, whose updates are the ones heard from then on. The old pass still advances unheard, to
    // 0.5 and 0.625, and exits at that value when the blend ends in frame 6.
    b.AddTrigger("Hit");
    b.AddState("BeHit", Slide("BeHit", 1, true)).AddBehaviour(TraceBehaviour(&heard));
    // Without CanTransitionToSelf an any-state transition passes over its own destination, and the
    // hit would not restart BeHit.
    b.AddAnyStateTransition("BeHit").If("Hit").Duration(0.25f).CanTransitionToSelf();
    Use(b);
    Steps(3);
    animator->SetTrigger("Hit");
    Steps(4);
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"enter BeHit 0", "update BeHit 0.125", "update BeHit 0.25",
                                                     "update BeHit 0.375", "enter BeHit 0", "update BeHit 0.125",
                                                     "update BeHit 0.25", "exit BeHit 0.625", "update BeHit 0.375"}));
}

TEST_F(AnimatorTest, PlayJumpsToAStateWithoutABlend) {
    eng::AnimatorControllerBuilder b("C");
    b.AddState("Idle", Hold("Idle", 0)).AddBehaviour(TraceBehaviour(&heard));
    b.AddState("Slide", Slide("Slide", 4, false));
    Use(b);
    Steps(2);
    animator->Play("Slide", 0.5f);
    // An unknown name is logged and leaves the jump asked for just before in force.
    animator->Play("Nowhere");
    Steps(1);
    EXPECT_EQ(State(), "Slide");
    // The frame of the jump adds no time: the clip is sampled at the given 0.5, so x = 0.5 * 4 =
    // 2. Idle likewise leaves at 0.125, the time it had after two steps.
    EXPECT_FLOAT_EQ(ArmX(), 2.0f);
    EXPECT_EQ(heard.lines.back(), "exit Idle 0.125");
    EXPECT_TRUE(LogContains("no state 'Nowhere'"));
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreLoggedOnceAndChangeNothing) {
    eng::AnimatorControllerBuilder b("C");
    b.AddInt("State");
    b.AddState("Idle");
    Use(b);
    // Six wrong calls, but only two log lines: one for the name that does not exist and one for
    // the int set as a bool. Reading IsRun afterwards adds no third.
    for (int i = 0; i < 3; ++i) {
        animator->SetBool("IsRun", true);
        animator->SetBool("State", true);
    }
    EXPECT_EQ(animator->GetInteger("State"), 0);
    EXPECT_FALSE(animator->GetBool("IsRun"));
    int lines = 0;
    for (const auto& l : logged) lines += l.find("'IsRun'") != std::string::npos || l.find("'State'") != std::string::npos;
    EXPECT_EQ(lines, 2);
}

TEST_F(AnimatorTest, BuildLeavesOutTransitionsItCannotResolveAndSaysWhy) {
    eng::AnimatorControllerBuilder b("Boss");
    b.AddFloat("Speed").AddTrigger("Death");
    b.AddState("Idle");
    b.AddState("Death");
    b.AddTransition("Idle", "Dying").If("Death");
    // A bad condition drops the whole transition. Dropping the condition alone would leave Idle ->
    // Death with nothing to test.
    b.AddTransition("Idle", "Death").If("Dead");
    b.AddTransition("Idle", "Death").Equals("Speed", 1);  // Equals needs an int
    b.AddTransition("Nowhere", "Death");
    b.AddAnyStateTransition("Death").If("Death");
    auto c = b.Build();
    EXPECT_TRUE(c->states()[0].transitions.empty());
    EXPECT_EQ(c->anyStateTransitions().size(), 1u);
    for (const char* why : {"Idle -> Dying leads to no state", "unknown parameter 'Dead'",
                            "tests 'Speed' in a way its type does not allow", "Nowhere -> Death starts at no state"}) {
        EXPECT_TRUE(LogContains(why)) << why;
    }
}

TEST_F(AnimatorTest, AMissingPartIsLoggedOnceAndTheOthersStillMove) {
    auto clip = Slide("Wave", 4, true);
    clip->AddScaleKey("Body/Tail", 0.0f, {2, 2, 2});
    eng::AnimatorControllerBuilder b("C");
    b.AddState("Wave", clip);
    auto controller = b.Build();
    animator->set_runtimeAnimatorController(controller);
    // Cloned after the controller is set, so the twin plays it too. The missing part is then met
    // by two animators, yet logged once for both.
    auto* twin = eng::GameObject::Instantiate(unit);
    Steps(3);
    // Three steps bring the clip to 0.25, so x = 0.25 * 4 = 1: the missing Body/Tail does not hold
    // up the arm.
    EXPECT_FLOAT_EQ(ArmX(), 1.0f);
    EXPECT_FLOAT_EQ(twin->transform()->Find("Body/Arm")->localPosition().x, 1.0f);
    int lines = 0;
    for (const auto& l : logged) lines += l.find("no part 'Body/Tail'") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(AnimatorTest, APartDestroyedMeanwhileIsSkipped) {
    eng::AnimatorControllerBuilder b("C");
    b.AddState("Slide", Slide("Slide", 4, true));
    Use(b);
    Steps(2);
    // The fixture's arm pointer must not be used after this, so the checks read only the state and
    // its time: four advancing frames of 0.125 make 0.5.
    eng::GameObject::Destroy(arm->gameObject());
    Steps(3);
    EXPECT_EQ(State(), "Slide");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
}
