/*
 * Drives the runner's movement with simulated finger input and checks speed, lane, knock-back and
 * stopping. Each case starts from a run already under way, presses, drags or releases, lets game
 * time pass, then reads the runner's position and the state in Move(). Forward speed and lane
 * target are separate: a drag shifts the target, and the body follows it while it runs.
 */
#include "run/RunSceneFixture.h"

#include <cmath>

namespace {

class RunMoveTest : public RunSceneTest {
public:
    void SetUp() override {
        RunSceneTest::SetUp();
        // The track is built during this call, so Food set in a test body comes too late for it.
        StartRun();
        ASSERT_NE(Move(), nullptr);
    }
    // Finger down at the centre and held for the given seconds.
    void Hold(double seconds) {
        Press(ScreenWidth() * 0.5f);
        Run(seconds);
    }
    // A drag of fraction of the screen's width, one frame after the finger went down.
    void Drag(float fraction) {
        const float x0 = ScreenWidth() * 0.5f;
        Press(x0);
        Frames(1, kFrame);
        DragTo(x0 + fraction * ScreenWidth());
        Frames(1, kFrame);
    }
};

TEST_F(RunMoveTest, HoldingRunsAtCruisingSpeedAndReleasingCoastsToAStop) {
    Hold(0.3);
    EXPECT_FLOAT_EQ(Move()->Speed(), RunMoveContral::DefaultSpeed);
    EXPECT_FLOAT_EQ(RunnerPos().x, 0.0f) << "a finger held still changes no lane";
    const float z0 = RunnerPos().z;
    Run(1.0);
    EXPECT_NEAR(RunnerPos().z - z0, 5.0f, 0.11f);
    Release();
    Run(0.3);
    EXPECT_FLOAT_EQ(Move()->Speed(), 0.0f);
    const float stopped = RunnerPos().z;
    Run(0.5);
    EXPECT_FLOAT_EQ(RunnerPos().z, stopped);
}

TEST_F(RunMoveTest, AutoForwardKeepsRunningWithoutAFinger) {
    Move()->m_AutoMoveForward = true;
    Run(0.5);
    EXPECT_FLOAT_EQ(Move()->Speed(), RunMoveContral::DefaultSpeed);
}

TEST_F(RunMoveTest, ABeltMultipleRaisesCruisingSpeedAndAcceleration) {
    Move()->SetSpeedMultiple(2);
    EXPECT_FLOAT_EQ(Move()->TargetSpeed(), 10.0f);
    // At most 4 in 0.2 s means 20 units per second squared, so passing the default 5 shows that
    // the multiple raises acceleration too.
    Hold(0.2);
    EXPECT_GT(Move()->Speed(), RunMoveContral::DefaultSpeed) << "single acceleration reaches 4 by now at most";
    Run(0.1);
    EXPECT_FLOAT_EQ(Move()->Speed(), 10.0f);
    Move()->SetSpeedMultiple(1);
    // The finger is still down, so the speed falls back to 5 and not to zero.
    Run(0.3);
    EXPECT_FLOAT_EQ(Move()->Speed(), RunMoveContral::DefaultSpeed);
}

// A drag across the whole width moves the lane target by 8, within the track's half-width.
TEST_F(RunMoveTest, DragsMoveTheLaneTargetWithinTheTrack) {
    struct Case {
        float fraction, target;
    };
    // The target is the fraction times 8, held within 2.5 either way: 0.25 gives 2, while 1.0
    // would give 8 and -1/3 about -2.67, so both stop at an edge.
    for (const Case& c : {Case{0.25f, 2.0f}, Case{-0.125f, -1.0f}, Case{1.0f, 2.5f}, Case{-1.0f / 3.0f, -2.5f}, Case{0.0f, 0.0f}}) {
        Move()->m_TargetPosition = 0;
        Drag(c.fraction);
        EXPECT_NEAR(Move()->m_TargetPosition, c.target, 1e-4f) << c.fraction;
        EXPECT_TRUE(Move()->m_HasInput) << "a drag of " << c.fraction << " keeps the steering on";
        Release();
        Frames(1, kFrame);
        EXPECT_FALSE(Move()->m_HasInput);
    }
}

TEST_F(RunMoveTest, TheLaneChangesOnlyWhileRunningForward) {
    Move()->SetMoveSpeed(0);
    Drag(0.25f);
    Run(0.5);
    EXPECT_FLOAT_EQ(RunnerPos().x, 0.0f) << "standing still, the slime keeps its lane";
    // The target of 2 set by the drag outlasts the standstill, so the lane change happens now
    // without a new drag.
    Move()->SetMoveSpeed(RunMoveContral::DefaultSpeed);
    Run(1.0);
    EXPECT_NEAR(RunnerPos().x, 2.0f, 0.01f);
}

TEST_F(RunMoveTest, AKnockBackThrowsThreeUnitsAwayAndStaysOnTheTrack) {
    Drag(0.5f);  // to the right edge
    Run(1.0);
    ASSERT_NEAR(RunnerPos().x, 2.5f, 0.01f);
    // Coasting to a halt first keeps forward running out of the z check below.
    Release();
    Run(0.5);
    const glm::vec3 at = RunnerPos();
    // A trap ahead and to the left: thrown back and to the right, but no further than the edge.
    Move()->Hit(at + glm::vec3(-1.0f, 0.0f, 1.0f), 0.0f);
    Run(0.5);
    // Away from the trap is (1, -1) over the root of 2, so 3 units give about 2.12 on each axis; x
    // would reach 4.62 and is held at 2.5.
    const float d = 3.0f / std::sqrt(2.0f);
    EXPECT_NEAR(RunnerPos().x, 2.5f, 1e-4f);
    EXPECT_NEAR(RunnerPos().z, at.z - d, 1e-3f);
    EXPECT_FLOAT_EQ(Move()->m_TargetPosition, Move()->m_XPos) << "a following drag goes on from the landing";
    EXPECT_FALSE(Move()->m_HasInput);
}

TEST_F(RunMoveTest, ATrackWidthOfZeroIsReportedAndKeepsTheCentre) {
    Move()->SetMaxXPosition(0);
    Drag(0.25f);
    Run(0.5);
    EXPECT_TRUE(LogContains("Player cannot move because SetMaxXPosition has never been called or Level Width is 0."));
    EXPECT_FLOAT_EQ(RunnerPos().x, 0.0f);
}

TEST_F(RunMoveTest, StopFreezesUntilRecovery) {
    Drag(0.25f);
    Run(0.5);
    Move()->Stop();
    const glm::vec3 at = RunnerPos();
    Run(0.5);
    EXPECT_EQ(RunnerPos(), at);
    EXPECT_FLOAT_EQ(Move()->m_TargetPosition, 0.0f);
    Move()->Recovery();
    // Drag left the finger down, so running resumes without a new press.
    Run(0.5);
    EXPECT_GT(RunnerPos().z, at.z);
    EXPECT_LT(RunnerPos().x, at.x) << "back towards the centre it was given";
}

}  // namespace
