/*
 * Runs the slime over conveyer belts and checks the speed multiplier they write to its movement.
 * Entering a belt sets the multiplier to the belt's own value and leaving one puts it back to 1,
 * so overlapping belts share one value and the last event wins. The surface animation is checked
 * apart from the runner, on belts too far off to be reached.
 */
#include "run/TrackFixture.h"

#include "run/ConveyerBelt.h"

namespace {

using BeltTest = TrackSceneTest;

TEST_F(BeltTest, BeltsSetTheSpeedMultiplierWhileTheRunnerIsOnThem) {
    StartTrack({Object("ConveyerBelt", "Slow", 0, 10, {{"SpeedMultiple", 0.5}, {"Length", 4}}),
                Object("ConveyerBelt", "Fast", 0, 30, {{"SpeedMultiple", 2.0}, {"Length", 6}})});
    EXPECT_EQ(Find<ConveyerBelt>("Slow")->FX, 1);
    EXPECT_EQ(Find<ConveyerBelt>("Fast")->FX, -1);
    ASSERT_TRUE(RunPast(10));
    EXPECT_FLOAT_EQ(Move()->SpeedMultiple, 0.5f);
    Wait(0.5);
    // The multiplier acts on a base speed of 5: 0.5 gives 2.5 here and 2.0 gives 10 on the fast
    // belt.
    EXPECT_NEAR(Move()->Speed(), 2.5f, 0.01f);
    // A belt is centred on its z: length 4 at 10 ends at 12, and length 6 at 30 ends at 33.
    ASSERT_TRUE(RunPast(13.5f));
    EXPECT_FLOAT_EQ(Move()->SpeedMultiple, 1.0f);
    ASSERT_TRUE(RunPast(30));
    EXPECT_FLOAT_EQ(Move()->SpeedMultiple, 2.0f);
    Wait(0.3);
    EXPECT_NEAR(Move()->Speed(), 10.0f, 0.01f);
    ASSERT_TRUE(RunPast(34));
    EXPECT_FLOAT_EQ(Move()->SpeedMultiple, 1.0f);
}

TEST_F(BeltTest, LeavingABeltRestoresOneEvenAfterEnteringTheNext) {
    // Two belts that overlap: the second is entered before the first is left.
    StartTrack({Object("ConveyerBelt", "First", 0, 10, {{"SpeedMultiple", 0.5}, {"Length", 4}}),
                Object("ConveyerBelt", "Second", 0, 13, {{"SpeedMultiple", 2.0}, {"Length", 4}})});
    // First covers z 8 to 12 and Second 11 to 15, so both hold the runner between 11 and 12.
    ASSERT_TRUE(RunUntilDone([&] { return Find<ConveyerBelt>("Second")->RunnerInside(); }, 8));
    EXPECT_FLOAT_EQ(Move()->SpeedMultiple, 2.0f);
    ASSERT_TRUE(RunUntilDone([&] { return !Find<ConveyerBelt>("First")->RunnerInside(); }, 8));
    EXPECT_FLOAT_EQ(Move()->SpeedMultiple, 1.0f);
}

TEST_F(BeltTest, TheSurfaceScrollsOneWayOnSlowBeltsAndTheOtherOnFastOnes) {
    StartTrack({Object("ConveyerBelt", "Slow", 0, 60, {{"SpeedMultiple", 0.5}}),
                Object("ConveyerBelt", "Fast", 0, 80, {{"SpeedMultiple", 2.0}})});
    Wait(1.0);
    EXPECT_GT(Find<ConveyerBelt>("Slow")->TimeValue, 0.9f);
    EXPECT_LT(Find<ConveyerBelt>("Fast")->TimeValue, -0.9f);
    ASSERT_TRUE(Find<ConveyerBelt>("Slow")->Plane);
}

}  // namespace
