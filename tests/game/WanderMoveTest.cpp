/*
 * Checks the moving parts used for wandering: RandomMovePoint, which glides an offset around its
 * object, and the two components that add extra gravity to 3D and 2D bodies. The fixture creates a
 * GameSupport object, whose OnUpdate list drives the points, and Frames advances time by a count
 * of frames of a given length. Tests watch the size of OnUpdate to tell whether a point is
 * running.
 */
#include "core/CoreFixture.h"
#include "core/GameSupport.h"
#include "engine/Rigidbody.h"
#include "engine/Rigidbody2D.h"
#include "engine/SphereCollider.h"
#include "engine/Transform.h"
#include "game/Gravity2DControl.h"
#include "game/GravityControl.h"
#include "game/RandomMovePoint.h"

#include <cmath>

namespace {

// A CoreTest with the frame hub running.
class WanderMoveTest : public CoreTest {
public:
    void SetUp() override {
        // The subscriber lists are static and outlast a test, so they are cleared before the
        // fixture is built and again once it is torn down. A leftover entry would upset the size
        // checks below.
        GameSupport::ResetStatics();
        CoreTest::SetUp();
        eng::GameObject::Create("GameSupport")->AddComponent<GameSupport>();
    }
    void TearDown() override {
        CoreTest::TearDown();
        GameSupport::ResetStatics();
    }
    // An object at (10, 0, 0), scaled 2, whose point is enabled after Value is set.
    RandomMovePoint* MakePoint(float value) {
        auto* go = eng::GameObject::Create("Wanderer");
        go->transform()->set_position({10, 0, 0});
        go->transform()->set_localScale(glm::vec3(2));
        // Switched off while the component is added, so that it does not start with its default
        // Value. Once the object is active, a point with Value 0 does not subscribe to OnUpdate,
        // while one with 2 does.
        go->SetActive(false);
        auto* point = go->AddComponent<RandomMovePoint>();
        point->Value = value;
        go->SetActive(true);
        return point;
    }
};

TEST_F(WanderMoveTest, PointWithValueZeroStaysOnItsObject) {
    auto* point = MakePoint(0);
    EXPECT_EQ(GameSupport::OnUpdate.size(), 0u);
    Frames(100, 0.02);
    point->set_Position({1, 2, 3});
    // Setting the position moves the object and leaves the offset at zero, so the point and its
    // object share one place.
    EXPECT_EQ(point->Pos, glm::vec3(0));
    EXPECT_EQ(point->WorldPos(), glm::vec3(1, 2, 3));
    EXPECT_EQ(point->Position(), glm::vec3(1, 2, 3));

    // A point whose object was never active has not taken its transform yet: it still answers.
    auto* asleep = eng::GameObject::Create("Asleep");
    asleep->SetActive(false);
    asleep->transform()->set_position({4, 5, 6});
    auto* sleeping = asleep->AddComponent<RandomMovePoint>();
    EXPECT_EQ(sleeping->Tra(), asleep->transform());
    EXPECT_EQ(sleeping->WorldPos(), asleep->transform()->TransformPoint(glm::vec3(0)));
    sleeping->set_Position({7, 8, 9});
    EXPECT_EQ(sleeping->Position(), glm::vec3(7, 8, 9));
}

TEST_F(WanderMoveTest, MovingPointReachesEachTargetThenPicksTheNext) {
    auto* point = MakePoint(2);
    ASSERT_EQ(GameSupport::OnUpdate.size(), 1u);
    int moves = 0;
    glm::vec3 target = point->TargetPos;
    for (int i = 0; i < 1000; ++i) {  // 10 s
        Frames(1, 0.01);
        if (point->TargetPos != target) {
            ++moves;
            // Exact equality holds only if a glide ends on the target itself and not merely near
            // it.
            EXPECT_EQ(point->Pos, target) << "move " << moves;  // arrived before turning
            EXPECT_EQ(point->OldPos, target);
            target = point->TargetPos;
        }
        for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(point->Pos[axis]), 2.0f);
    }
    // A glide lasts one to two seconds, so ten seconds hold between 5 and 10 of them.
    EXPECT_GE(moves, 5);
    EXPECT_LE(moves, 10);
    const glm::vec3 world = point->WorldPos();
    // The object stands at x = 10 with scale 2, so an offset of 1.5 lies at 10 + 2 * 1.5 = 13 in
    // the world.
    EXPECT_NEAR(world.x, 10 + 2 * point->Pos.x, 1e-4f);
    EXPECT_NEAR(world.y, 2 * point->Pos.y, 1e-4f);

    point->set_enabled(false);
    EXPECT_EQ(GameSupport::OnUpdate.size(), 0u);
    const glm::vec3 stopped = point->Pos;
    Frames(50, 0.02);
    EXPECT_EQ(point->Pos, stopped);
}

TEST_F(WanderMoveTest, GlideTakesOneToTwoSecondsAndCallsBackOnce) {
    auto* point = MakePoint(2);
    int calls = 0;
    point->SetScaleChange({0, 0, 0}, {1, 0, -1}, [&] { ++calls; });
    const float duration = point->TimeValue;
    ASSERT_GE(duration, 1.0f);
    ASSERT_LE(duration, 2.0f);
    // Half the glide in frames of 0.01 s: a duration of 1.5 s gives 75 frames, or 0.75 s. The cast
    // drops less than one frame, which the margin of 0.02 covers.
    const int half = static_cast<int>(duration * 50);
    Frames(half, 0.01);
    EXPECT_NEAR(point->Pos.x, 0.5f, 0.02f);
    EXPECT_NEAR(point->Pos.z, -0.5f, 0.02f);
    // The two extra frames make up for what rounding down lost in both halves, so the glide is
    // sure to be over.
    Frames(half + 2, 0.01);
    EXPECT_EQ(point->Pos, glm::vec3(1, 0, -1));
    // Another second must neither repeat the callback nor start a new glide.
    Frames(100, 0.01);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(point->TimeValue, 0.0f);
}

TEST_F(WanderMoveTest, ExtraGravityIsTheSameForEveryMass) {
    struct Body {
        float mass;
        bool useGravity;
        float expectedFall;  // velocity after one second
    };
    const float g = 9.81f;
    // Init(1) adds one g to the world's own, hence 2 g at mass 1 and mass 25 alike. With
    // useGravity off the extra pull is off as well, so the third body stays at rest.
    const Body bodies[] = {{1, true, -2 * g}, {25, true, -2 * g}, {1, false, 0}};
    std::vector<eng::Rigidbody*> made;
    for (const Body& b : bodies) {
        auto* go = eng::GameObject::Create("Falling");
        go->transform()->set_position({static_cast<float>(made.size()) * 10, 100, 0});
        go->AddComponent<eng::SphereCollider>();
        auto* rb = go->AddComponent<eng::Rigidbody>();
        rb->set_mass(b.mass);
        rb->set_useGravity(b.useGravity);
        go->AddComponent<GravityControl>()->Init(1);
        made.push_back(rb);
    }
    // 50 frames of 0.02 s make one second, so each speed equals the acceleration.
    Frames(50, 0.02);
    for (std::size_t i = 0; i < made.size(); ++i) {
        EXPECT_NEAR(made[i]->velocity().y, bodies[i].expectedFall, 0.05f) << "body " << i;
    }
}

TEST_F(WanderMoveTest, ExtraTwoDimensionalGravityIsAForce) {
    auto* go = eng::GameObject::Create("Leaf");
    auto* rb = go->AddComponent<eng::Rigidbody2D>();
    rb->set_mass(2);
    auto* extra = go->AddComponent<Gravity2DControl>();
    // The argument multiplies 9.81 into a force of 19.62, which a heavier body feels less, unlike
    // the 3D control.
    extra->Init(2);
    EXPECT_EQ(extra->GravityScale, glm::vec3(0, -2 * 9.81f, 0));
    Frames(50, 0.02);
    // The world's pull plus the extra force over a mass of 2: twice the world's.
    EXPECT_NEAR(rb->velocity().y, -2 * 9.81f, 1e-3f);
    rb->set_isKinematic(true);
    rb->set_velocity({0, 0});
    // A kinematic body must gather no speed, neither from the world nor from the extra force.
    Frames(10, 0.02);
    EXPECT_EQ(rb->velocity(), glm::vec2(0));
}

}  // namespace
