/*
 * Checks when an animation state behaviour fires its enter, timed and exit records, and which
 * callback component hears them. A test fills a behaviour, hands it to the fixture with Use, runs
 * frames and compares the calls, with frame numbers where timing matters. The "Attacking" flag
 * drives leaving and entering the state, and a frame must run between the two for the animator to
 * notice. Timed records are taken in list order, at most one a frame, once their normalised time
 * is reached.
 */
#include "game/AnimationHookFixture.h"

#include "engine/GameObject.h"
#include "game/NormalAnimatorCB.h"
#include "game/NormalStateBehaviour.h"

namespace {

// The times are in rising order, and 0.5 falls exactly on a frame, which shows that a record is
// due at its time and not just after it.
BaseStateBehaviour TwoTimed(bool loop) {
    BaseStateBehaviour b;
    b.IsLoop = loop;
    b.Infos = {Timed(0.2f, AttackAnimatorType::OnStart, "a"), Timed(0.5f, AttackAnimatorType::OnAttack, "b")};
    return b;
}

}  // namespace

TEST_F(AnimationHookTest, TimedEventsFireInOrderOnceALoopAndAgainOnlyWhenLooping) {
    for (const bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "IsLoop" : "once");
        // The fixture's frame labels must start from 0 again for the second pass.
        frame = 0;
        Use(TwoTimed(loop));
        // Frame f is at normalised time (f - 1) / 8: 0.25 at frame 3, 0.5 at frame 5, 1.25 at 11.
        const auto got = Run(24);
        // 0.2 is not yet reached at frame 2 (0.125), so frame 3 (0.25) fires it. Frame 24 is at
        // 2.875, inside the third loop, hence three pairs when looping.
        const std::vector<std::string> once{"3:StartAttack a", "5:OnAttack b"};
        const std::vector<std::string> looped{"3:StartAttack a",  "5:OnAttack b",  "11:StartAttack a",
                                              "13:OnAttack b",    "19:StartAttack a", "21:OnAttack b"};
        EXPECT_EQ(got, loop ? looped : once);
        // Entering the state again starts them over.
        animator->SetBool("Attacking", false);
        Frames(1, kStep);
        animator->SetBool("Attacking", true);
        EXPECT_EQ(Calls(6), (std::vector<std::string>{"StartAttack a", "OnAttack b"}));
    }
}

// Both are overdue at frame 2, yet y waits for frame 3: a late record is delayed, not dropped, and
// two callbacks do not share a frame.
TEST_F(AnimationHookTest, TwoEventsDueInOneFrameFireOnConsecutiveFrames) {
    BaseStateBehaviour b;
    b.Infos = {Timed(0.2f, AttackAnimatorType::OnStart, "x"), Timed(0.25f, AttackAnimatorType::OnEnd, "y")};
    Use(b);
    // Frames of 0.3: frame 2 is at 0.3, past both.
    EXPECT_EQ(Run(4, 0.3), (std::vector<std::string>{"2:StartAttack x", "3:EndAttack y"}));
}

TEST_F(AnimationHookTest, ARecordNamedNullFiresNothingAndTheOthersStillDo) {
    BaseStateBehaviour b;
    b.EnterName.Key = "in";  // EvtName stays Null
    b.ExitName.Key = "out";
    // The Null record comes first, so this also shows that it is stepped over and does not hold up
    // the one behind it.
    b.Infos = {Timed(0.1f, AttackAnimatorType::Null, "skip"), Timed(0.3f, AttackAnimatorType::CustomEvent, "c")};
    Use(b);
    EXPECT_EQ(Calls(8), (std::vector<std::string>{"CustomEvent c"}));
    animator->SetBool("Attacking", false);
    EXPECT_TRUE(Calls(2).empty());
}

TEST_F(AnimationHookTest, EnterAndExitRecordsFireWithTheirKeys) {
    BaseStateBehaviour b;
    b.EnterName = {AttackAnimatorType::OnStart, "in"};
    b.ExitName = {AttackAnimatorType::OnEnd, "out"};
    Use(b);
    EXPECT_EQ(Calls(3), (std::vector<std::string>{"StartAttack in"}));
    animator->SetBool("Attacking", false);
    EXPECT_EQ(Calls(3), (std::vector<std::string>{"EndAttack out"}));
    EXPECT_EQ(animator->GetBehaviour<BaseStateBehaviour>()->m_Animator, animator);
}

TEST_F(AnimationHookTest, EventsLateInALoopAreNotLostAtTheWrap) {
    // 0.9 and 0.95 are both still waiting when the loop ends (frame 9 is at 1.0): they fire in
    // the next two frames, before the new loop's.
    BaseStateBehaviour b;
    b.IsLoop = true;
    b.Infos = {Timed(0.9f, AttackAnimatorType::OnStart, "late"), Timed(0.95f, AttackAnimatorType::OnEnd, "later")};
    Use(b);
    // The pair of the second loop is due at 1.9 and 1.95, between frame 16 (1.875) and frame 17
    // (2.0), so it too fires after its loop has ended.
    EXPECT_EQ(Run(19), (std::vector<std::string>{"9:StartAttack late", "10:EndAttack later", "17:StartAttack late",
                                                 "18:EndAttack later"}));
}

TEST_F(AnimationHookTest, AnEventAtTheVeryEndFiresWhenTheStateDoesNotLoop) {
    BaseStateBehaviour b;
    // Frame 9 is at 8 / 8 = 1.0. The fraction of the loop is back at 0 there, so a check on the
    // fraction alone would miss this record. The run goes on past 2.0 to show that it does not
    // repeat.
    b.Infos = {Timed(1.0f, AttackAnimatorType::OnEnd, "done")};
    Use(b);
    EXPECT_EQ(Run(20), (std::vector<std::string>{"9:EndAttack done"}));
}

TEST_F(AnimationHookTest, EnteringAgainAfterManyLoopsFiresTheFirstEventOnce) {
    BaseStateBehaviour b;
    b.IsLoop = true;
    b.Infos = {Timed(0.0f, AttackAnimatorType::OnStart, "first")};
    Use(b);
    Frames(30, kStep);  // three loops and more: LoopNum 3
    animator->SetBool("Attacking", false);
    Frames(1, kStep);
    animator->SetBool("Attacking", true);
    // The loop count of the last visit must not carry over, or the first event could be held back
    // or repeated. Four frames are half a loop, so a second call could not come from looping.
    EXPECT_EQ(Calls(4), (std::vector<std::string>{"StartAttack first"}));
}

TEST_F(AnimationHookTest, WithoutItsCallbackComponentAStateEventIsLoggedOnce) {
    eng::GameObject::Destroy(model->GetComponent<AttackAnimatorCB>());
    BaseStateBehaviour b;
    b.EnterName = {AttackAnimatorType::OnStart, "in"};
    // Two records ask for the missing component, the enter one and the timed one, so a single log
    // line shows that the warning is not repeated per event.
    b.Infos = {Timed(0.2f, AttackAnimatorType::OnAttack, "hit")};
    Use(b);
    EXPECT_TRUE(Calls(8).empty());
    int lines = 0;
    for (const auto& l : logged) lines += l.find("has no AttackAnimatorCB") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(AnimationHookTest, NormalStateBehaviourRaisesTheSignalsOfNormalAnimatorCB) {
    auto* cb = model->AddComponent<NormalAnimatorCB>();
    std::vector<std::string> heard;
    cb->OnStartEvt.AddListener([&](const std::string& k) { heard.push_back("start " + k); });
    cb->OnEndEvt.AddListener([&](const std::string& k) { heard.push_back("end " + k); });
    cb->OnCustomEventEvt.AddListener([&](const std::string& k) { heard.push_back("custom " + k); });
    NormalStateBehaviour b;
    b.EnterName = {AttackAnimatorType::OnStart, "in"};
    b.ExitName = {AttackAnimatorType::OnEnd, "out"};
    // OnAttack raises none of the three signals, but its record is still used up, so the custom
    // event at 0.4 follows at its own time.
    b.Infos = {Timed(0.2f, AttackAnimatorType::OnAttack, "ignored"), Timed(0.4f, AttackAnimatorType::CustomEvent, "c")};
    Use(b);
    Frames(8, kStep);
    animator->SetBool("Attacking", false);
    Frames(2, kStep);
    EXPECT_EQ(heard, (std::vector<std::string>{"start in", "custom c", "end out"}));
    EXPECT_TRUE(hero->calls.empty());  // the character's callbacks are not involved
}
