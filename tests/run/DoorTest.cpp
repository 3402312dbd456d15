#include "run/TrackFixture.h"

#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Slider.h"
#include "run/RandomDoor.h"
#include "ui/ProgressUI.h"
#include "ui/UIRoot.h"
#include "ui/screens/RunGamePanel.h"

namespace {

using Json = nlohmann::json;
using DoorTest = TrackSceneTest;

TEST_F(DoorTest, APairAtOneZLetsOnlyOneDoorBeTaken) {
    StartTrack({Object("Door", "Plus", 1.25f, 6, {{"Value", 3}}), Object("Door", "Minus", -1.25f, 6.2f, {{"Value", -2}})}, Json::array(), 1.25f);
    Door* plus = Find<Door>("Plus");
    Door* minus = Find<Door>("Minus");
    ASSERT_TRUE(plus && minus);
    EXPECT_EQ(plus->NearDoor.get(), minus);
    EXPECT_EQ(minus->NearDoor.get(), plus);
    EXPECT_EQ(plus->Num->text(), "+3");
    EXPECT_EQ(minus->Num->text(), "-2");
    EXPECT_EQ(plus->Name->text(), "等级");
    EXPECT_EQ(plus->DoorColor->color(), plus->Green);
    EXPECT_EQ(minus->DoorColor->color(), minus->Red);

    ASSERT_TRUE(RunPast(7));
    EXPECT_EQ(Runner()->SizeLV, 4);
    EXPECT_FALSE(plus->gameObject()->activeSelf());
    EXPECT_FALSE(minus->gameObject()->activeSelf());
    // Its partner gone, the other door takes nothing even when run into.
    minus->Trigger();
    EXPECT_EQ(Runner()->SizeLV, 4);
}

TEST_F(DoorTest, ValueZeroShowsMinusZeroInRedAndChangesNothing) {
    StartTrack({Object("Door", "Zero", 0, 6, {{"Value", 0}})});
    Door* zero = Find<Door>("Zero");
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->Num->text(), "-0");
    EXPECT_EQ(zero->DoorColor->color(), zero->Red);
    ASSERT_TRUE(RunPast(7));
    EXPECT_EQ(Runner()->SizeLV, 1);
    EXPECT_FALSE(zero->gameObject()->activeSelf());  // taken all the same
    EXPECT_FALSE(Control()->IsEndGame);
}

TEST_F(DoorTest, ADoorBelowLevelOneEndsTheRunAtOnceAsALoss) {
    StartTrack({Object("Door", "Up", 0, 4, {{"Value", 1}}), Object("Door", "Down", 0, 10, {{"Value", -3}})});
    ASSERT_TRUE(RunPast(5));
    ASSERT_EQ(Runner()->SizeLV, 2);
    ASSERT_TRUE(RunUntilDone([&] { return Control()->IsEndGame; }, 4));
    EXPECT_FALSE(Control()->Result());
    EXPECT_FALSE(Control()->BossStage());
    EXPECT_LT(RunnerPos().z, 11.5f);
}

// A door sets the experience to 0 even when the level stays (a "-0" door, a gain at the top
// level): the HUD's bar and the size progress the boss fight reads follow it at once.
TEST_F(DoorTest, TakingADoorShowsTheExperienceItLeft) {
    StartTrack({Object("Door", "Zero", 0, 8, {{"Value", 0}})},
               Json::array({{{"Name", "cookie"}, {"Model", "cookie"}, {"SizeLV", 1}, {"Position", {0, 0.2, 4}}}}));
    auto* hud = UIRoot::Inst ? UIRoot::Inst->Get<RunGamePanel>() : nullptr;
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(RunPast(6));
    ASSERT_EQ(Runner()->SizeLV, 1);
    ASSERT_GT(Runner()->CurrentEXP, 0.0f);
    ASSERT_GT(hud->ExpProgress, 0.0f);
    ASSERT_TRUE(RunPast(9));
    EXPECT_FLOAT_EQ(Runner()->CurrentEXP, 0.0f);
    EXPECT_FLOAT_EQ(hud->ExpProgress, 0.0f);
    ASSERT_TRUE(hud->EXPProgress && hud->EXPProgress->ProgressValueSld);
    EXPECT_FLOAT_EQ(hud->EXPProgress->ProgressValueSld->value(), 0.0f);
}

// Video doors and authored-number doors: what a run through them does.
TEST_F(DoorTest, VideoDoorsDoNothingAndRandomDoorsKeepTheirLook) {
    StartTrack({Object("Door", "Video", 0, 6, {{"Value", 5}, {"IsAD", true}}), Object("RandomDoor", "Random", 0, 14, {{"Value", 2}})});
    ASSERT_TRUE(RunPast(7));
    EXPECT_EQ(Runner()->SizeLV, 1);
    EXPECT_TRUE(Find<Door>("Video")->gameObject()->activeSelf());

    auto* random = Find<RandomDoor>("Random");
    ASSERT_NE(random, nullptr);
    random->Value = -4;  // RefreshUI leaves the authored look alone
    random->RefreshUI();
    EXPECT_EQ(random->Num->text(), "+2");
    EXPECT_EQ(random->DoorColor->color(), random->Green);
    random->Value = 2;
    ASSERT_TRUE(RunPast(15));
    EXPECT_EQ(Runner()->SizeLV, 3);
}

TEST_F(DoorTest, AMovingDoorSweepsTheTrackBackAndForth) {
    StartTrack({Object("Door", "Moving", 0, 60, {{"Value", 2}, {"IsMove", true}, {"MoveTime", 1.0}})});
    Door* door = Find<Door>("Moving");
    ASSERT_NE(door, nullptr);
    float lo = 10, hi = -10;
    for (int i = 0; i < 120; ++i) {
        Frames(1, kFrame);
        lo = std::min(lo, door->transform()->position().x);
        hi = std::max(hi, door->transform()->position().x);
    }
    EXPECT_NEAR(lo, -Door::MoveX, 0.05f);
    EXPECT_NEAR(hi, Door::MoveX, 0.05f);
    EXPECT_FLOAT_EQ(door->InitZ, 60.0f);
}

TEST_F(DoorTest, UnitsLyingInADoorNeverTakeIt) {
    // A food unit in the door's volume (a runner unit has a body and a collider of its own).
    StartTrack({Object("Door", "Plus", 0, 30, {{"Value", 3}})},
               Json::array({{{"Name", "cookie"}, {"Model", "cookie"}, {"SizeLV", 9}, {"Position", {0, 0, 30}}}}));
    Wait(1.0);
    EXPECT_TRUE(Find<Door>("Plus")->gameObject()->activeSelf());
    EXPECT_EQ(Runner()->SizeLV, 1);
}

}  // namespace
