/*
 * Runs the slime over tracks described in JSON and watches the objects react: pickups, trampoline,
 * number door, rotating group and show zone. StartTrack builds the track, starts the run and sets
 * the slime running by itself, so the cases wait for a position or a condition instead of
 * steering. Objects from the JSON are looked up by name, while those the last case needs are
 * created by hand after the start.
 */
#include "run/TrackFixture.h"

#include "engine/Collider.h"
#include "engine/Image.h"
#include "engine/MeshRenderer.h"
#include "engine/Text.h"
#include "run/Item.h"
#include "run/OnlyNumDoor.h"
#include "run/RotateDoorGroup.h"
#include "run/RunButton_3D.h"
#include "run/Trampoline.h"

namespace {

using Json = nlohmann::json;
using TrackObjectsTest = TrackSceneTest;

TEST_F(TrackObjectsTest, OnlyTheEndStartsTheBossStage) {
    StartTrack({Object("Trampoline", "Pad", 0, 6), Object("Item", "Gem", 0, 10), Object("ConveyerBelt", "Belt", 0, 14)});
    // The slime has met the pad, the gem and the belt by here. At 5 units a second the 137 units
    // take about 27 s, so the default limit of 10 s would be too short.
    ASSERT_TRUE(RunPast(kEndZ - 3, 40));
    EXPECT_FALSE(Control()->BossStage());
    // The last 3 units take 0.6 s at cruising speed.
    EXPECT_TRUE(RunUntilDone([&] { return Control()->BossStage(); }, 1));
}

TEST_F(TrackObjectsTest, APickupIsTakenOnceAndGoes) {
    // The bomb stands far behind the gem, so the slime takes the gem first.
    StartTrack({Object("Item", "Gem", 0, 6), Object("Bomb", "Bomb", 1.6f, 30, {{"IsMove", true}, {"Delayed", 0.5}})});
    auto* gem = Find<Item>("Gem");
    auto* bomb = Find<Item>("Bomb");
    // A moving pickup starts at one side and waits its delay.
    EXPECT_NEAR(bomb->transform()->position().x, Item::MoveX, 0.01f);
    // Together with the two frames of StartTrack this is meant to stay under the 0.5 s delay.
    Wait(0.4);
    EXPECT_NEAR(bomb->transform()->position().x, Item::MoveX, 0.01f);
    ASSERT_TRUE(RunUntilDone([&] { return gem->Taken(); }, 4));
    EXPECT_FALSE(gem->m_Collider->enabled());  // off before it shrinks away
    Wait(Item::TakeSeconds + 0.05);
    EXPECT_FALSE(gem->gameObject()->activeSelf());

    // Then it sweeps the track.
    float lo = 10;
    // Keeping the lowest x seen makes the check independent of the moment the bomb turns round.
    for (int i = 0; i < 150; ++i) {
        Frames(1, kFrame);
        lo = std::min(lo, bomb->transform()->position().x);
    }
    EXPECT_NEAR(lo, -Item::MoveX, 0.05f);
}

TEST_F(TrackObjectsTest, TheTrampolineSpringsUpUnderTheRunner) {
    StartTrack({Object("Trampoline", "Pad", 0, 6)});
    eng::Transform* pad = Find<Trampoline>("Pad")->transform()->GetChild(0);
    EXPECT_LT(pad->localScale().y, 0.5f);
    ASSERT_TRUE(RunPast(7));
    Wait(Trampoline::SpringSeconds);
    EXPECT_NEAR(pad->localScale().y, 1.0f, 0.01f);
}

TEST_F(TrackObjectsTest, ANumberDoorIsGreyUntilSwitchedOn) {
    // At z 60 the board is far out of reach, so what changes it here is the test's own calls.
    StartTrack({Object("OnlyNumDoor", "Board", 0, 60)});
    auto* board = Find<OnlyNumDoor>("Board");
    ASSERT_NE(board, nullptr);
    board->Init(-4);
    EXPECT_EQ(board->Num->text(), "-4");
    EXPECT_FALSE(board->m_Collider->enabled());
    EXPECT_EQ(board->DoorColor->color(), board->Red);
    board->SetState(true);
    EXPECT_TRUE(board->m_Collider->enabled());
    // The number is still -4, so the colour follows the switch and not the sign.
    EXPECT_EQ(board->DoorColor->color(), board->Green);
}

// The visual devices a track may carry, built here as an author would place them.
TEST_F(TrackObjectsTest, RotatingGroupsAndShowZonesFollowTheRunner) {
    // The empty braces make a null JSON value, which push_back in StartTrack turns into an array.
    StartTrack({});
    eng::GameObject* group = eng::GameObject::Create("Group", Control()->Map.get());
    eng::Transform* right = eng::GameObject::Create("Right", group->transform())->transform();
    eng::GameObject::Create("Left", group->transform());
    right->set_localPosition({0.5f, 0, 0});
    // Left and Right exist before the component is added; it finds them itself, as the test
    // assigns neither.
    auto* rotate = group->AddComponent<RotateDoorGroup>();
    Frames(1, kFrame);
    right->set_position({-1.0f, 0, 0});
    Frames(1, kFrame);
    EXPECT_FALSE(rotate->IsForward);
    // Half a turn may be reported as 180 or -180, hence the absolute value.
    EXPECT_NEAR(std::abs(rotate->Left->localEulerAngles().y), 180.0f, 0.01f);
    right->set_position({1.0f, 0, 0});
    Frames(1, kFrame);
    EXPECT_TRUE(rotate->IsForward);
    EXPECT_NEAR(rotate->Right->localEulerAngles().y, 0.0f, 0.01f);

    // A zone across the track at z 20 whose sign shows only while the runner is inside.
    eng::GameObject* zone = eng::GameObject::Create("Zone", Control()->Map.get());
    // The runner's body meets no other layer, so a zone left on the default one would go
    // unnoticed.
    zone->set_layer(GameLayers::RunTrigger);
    zone->transform()->set_position({0, 0.5f, 20});
    auto* box = zone->AddComponent<eng::BoxCollider>();
    // 2 deep around z 20 covers 19 to 21: past 20 the runner is inside, past 22 it has left.
    box->set_size({5, 1, 2});
    box->set_isTrigger(true);
    eng::GameObject* sign = eng::GameObject::Create("Sign", Control()->Map.get());
    auto* drawn = eng::GameObject::Create("Face", sign->transform())->AddComponent<eng::MeshRenderer>();
    zone->AddComponent<RunButton_3D>()->OBJs = {sign->transform()};
    Frames(1, kFrame);
    EXPECT_FALSE(drawn->enabled());
    ASSERT_TRUE(RunPast(20));
    EXPECT_TRUE(drawn->enabled());
    ASSERT_TRUE(RunPast(22));
    EXPECT_FALSE(drawn->enabled());
}

}  // namespace
