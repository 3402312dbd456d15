/*
 * Drives the 3D physics through rigid bodies, colliders and joints, and compares positions, speeds
 * and contact reports with hand-worked results. Objects come from the shared physics fixture,
 * Steps advances the simulation by steps of 0.02 seconds, and Take() reads the contacts an
 * object's log has gathered since the previous reading. Most changes a test makes to a transform,
 * body or component show their effect in the next step, so a step usually stands between a change
 * and its check. Some tests tear the engine down and set it up again to run several cases from a
 * clean world.
 */
#include "PhysicsFixture.h"

#include "engine/FixedJoint.h"
#include "engine/Time.h"

namespace {

using PhysicsBodyTest = PhysicsTest;

TEST_F(PhysicsBodyTest, DynamicBodiesFallAndTheirTransformFollows) {
    auto* box = Make("box", {0, 100, 0}, BodyKind::Dynamic);
    Steps(50);
    // One second of free fall, stepped: 9.81 * 0.02^2 * (50 * 51 / 2).
    EXPECT_NEAR(box->transform()->position().y, 100.0f - 5.003f, 0.01f);
    EXPECT_NEAR(Body(box)->velocity().y, -9.81f, 0.01f);
    // Body and transform must agree exactly after a step, since either may be read by game code.
    EXPECT_EQ(Body(box)->position(), box->transform()->position());
    // Moving the transform by code teleports the body and keeps its speed.
    box->transform()->set_position({3, 200, 0});
    Steps(1);
    EXPECT_NEAR(box->transform()->position().x, 3.0f, 1e-4f);
    // This is step 51, so the speed kept from the fall is now 51 * 0.02 * 9.81 = 10.006, and the
    // box drops about 0.2 from its new height. A body restarted by the teleport would have dropped
    // only 0.004.
    EXPECT_NEAR(box->transform()->position().y, 200.0f - 0.02f * 10.0f, 0.01f);
    // MovePosition drives a dynamic body there through the next step; it keeps its own speed.
    Body(box)->MovePosition({-2, 50, 1});
    Steps(1);
    EXPECT_NEAR(box->transform()->position().x, -2.0f, 1e-4f);
    // Step 52 has a falling speed of 52 * 0.02 * 9.81 = 10.2, which still acts on top of the move
    // to y = 50.
    EXPECT_NEAR(box->transform()->position().y, 50.0f - 0.02f * 10.2f, 0.01f);
}

TEST_F(PhysicsBodyTest, KinematicBodiesHoldStillFollowTheirTransformAndPush) {
    auto* wall = Make("wall", {0, 3, 0}, BodyKind::Kinematic);
    auto* crate = Make("crate", {2, 3, 0}, BodyKind::Dynamic);
    // Without gravity the crate waits at the wall's height, in the path of the later push.
    Body(crate)->set_useGravity(false);
    Steps(50);
    EXPECT_EQ(wall->transform()->position(), glm::vec3(0, 3, 0));
    wall->transform()->set_position({-4, 3, 0});
    // The new transform reaches the physics with the next step. The ray below then shows that the
    // collision shape moved too, and not just the reported position.
    Steps(1);
    EXPECT_EQ(Body(wall)->position(), glm::vec3(-4, 3, 0));
    eng::RaycastHit hit;
    ASSERT_TRUE(eng::Physics::Raycast({-4, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider->gameObject(), wall);
    // MovePosition sweeps it over the next step, shoving the crate ahead of it.
    for (int i = 1; i <= 60; ++i) {
        // Moves 0.1 per step, a speed of 5 units per second, from x = -4 to -4 + 60 * 0.1 = 2.
        // Setting the transform instead would teleport the wall and give it no speed to push with.
        Body(wall)->MovePosition({-4.0f + 0.1f * i, 3, 0});
        Steps(1);
    }
    EXPECT_NEAR(wall->transform()->position().x, 2.0f, 1e-4f);
    // With the wall's centre at 2, its front face is at 2.5 and a touching crate has its centre at
    // 3. The limit of 2.9 leaves room for a little overlap.
    EXPECT_GT(crate->transform()->position().x, 2.9f);
    EXPECT_GT(Body(crate)->velocity().x, 1.0f);
}

// Force and Acceleration act over the 0.02 second step, Impulse and VelocityChange at once; Force
// and Impulse are divided by the mass. Given 10 on 2 kg, the speeds are 0.1, 0.2, 5 and 10.
TEST_F(PhysicsBodyTest, ForceModesChangeVelocityByMassAndStep) {
    struct Case {
        eng::ForceMode mode;
        float expected;  // velocity after one step of a 2 kg body given 10
    };
    const Case cases[] = {
        {eng::ForceMode::Force, 10.0f / 2.0f * 0.02f},
        {eng::ForceMode::Acceleration, 10.0f * 0.02f},
        {eng::ForceMode::Impulse, 10.0f / 2.0f},
        {eng::ForceMode::VelocityChange, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        auto* box = Make("box", {0, 0, 0}, BodyKind::Dynamic);
        Body(box)->set_useGravity(false);
        Body(box)->set_mass(2.0f);
        Steps(1);
        Body(box)->AddForce({10, 0, 0}, c.mode);
        Steps(1);
        EXPECT_NEAR(Body(box)->velocity().x, c.expected, 1e-4f);
        // Removes the box before the next round puts another one in the same place, where the two
        // would push each other apart.
        eng::GameObject::Destroy(box);
        Steps(1);
    }
}

TEST_F(PhysicsBodyTest, AHeavierBodyIsPushedLess) {
    // Repeats the same collision in a new world for a given mass. It returns a plain number
    // because the objects are gone after the next TearDown.
    auto pushed = [this](float mass) {
        TearDown();
        SetUp();
        auto* target = Make("target", {0, 0, 0}, BodyKind::Dynamic);
        Body(target)->set_useGravity(false);
        Body(target)->set_mass(mass);
        auto* ball = Make<eng::SphereCollider>("ball", {-3, 0, 0}, BodyKind::Dynamic);
        Body(ball)->set_useGravity(false);
        Body(ball)->set_velocity({5, 0, 0});
        Steps(50);
        return target->transform()->position().x;
    };
    const float light = pushed(1.0f);
    const float heavy = pushed(20.0f);
    // The heavy target must still move a little, so that the comparison below is not won by a body
    // that cannot be pushed.
    EXPECT_GT(heavy, 0.01f);
    EXPECT_GT(light, 3.0f * heavy);
}

TEST_F(PhysicsBodyTest, ExplosionsPushAwayAndFadeWithDistance) {
    auto* near = Make("near", {1, 0, 0}, BodyKind::Dynamic);
    auto* far = Make("far", {0, 0, -3}, BodyKind::Dynamic);
    auto* out = Make("out", {0, 6, 0}, BodyKind::Dynamic);
    for (auto* go : {near, far, out}) {
        Body(go)->set_useGravity(false);
        // The force falls off in a straight line with distance and reaches zero at the radius of
        // 5. The body at distance 6 gets nothing.
        Body(go)->AddExplosionForce(200.0f, {0, 0, 0}, 5.0f);
    }
    Steps(1);
    // At distance 1 four fifths of the force remain: 200 * 0.8 = 160, which over one step gives a
    // speed of 3.2. At distance 3 it is 200 * 0.4 = 80, or 1.6 along -z.
    EXPECT_NEAR(Body(near)->velocity().x, 200.0f * (1.0f - 1.0f / 5.0f) * 0.02f, 1e-3f);
    EXPECT_NEAR(Body(far)->velocity().z, -200.0f * (1.0f - 3.0f / 5.0f) * 0.02f, 1e-3f);
    EXPECT_EQ(Body(out)->velocity(), glm::vec3(0.0f));
}

TEST_F(PhysicsBodyTest, ConstraintsFreezeAxes) {
    auto* box = Make("box", {0, 5, 0}, BodyKind::Dynamic);
    // Gravity stays on and a spin is set on purpose, so height and rotation can stay exact only if
    // the constraints hold against both.
    Body(box)->set_constraints(eng::RigidbodyConstraints::FreezePositionY | eng::RigidbodyConstraints::FreezeRotation);
    Body(box)->set_angularVelocity({3, 3, 3});
    Body(box)->AddForce({1, 0, 0}, eng::ForceMode::VelocityChange);
    Steps(20);
    EXPECT_EQ(box->transform()->position().y, 5.0f);
    // One unit per second for 20 steps is 0.4 units, so the free axis is not held back.
    EXPECT_GT(box->transform()->position().x, 0.3f);
    EXPECT_EQ(box->transform()->rotation(), glm::quat(1, 0, 0, 0));
}

// Follows one collider on a child through three states: static without a body above it, part of
// the parent's body, and static again after that body is destroyed.
TEST_F(PhysicsBodyTest, ColliderOfAChildJoinsTheNearestBodyAbove) {
    Floor();
    auto* body = eng::GameObject::Create("body");
    body->AddComponent<ContactLog>();
    body->transform()->set_position({0, 3, 0});
    auto* leg = eng::GameObject::Create("leg", body->transform());
    leg->transform()->set_localPosition({2, -1, 0});
    auto* legCollider = leg->AddComponent<eng::BoxCollider>();
    leg->AddComponent<ContactLog>();
    // Static until its parent gets a body, then part of it.
    Steps(5);
    // With no body anywhere above it, the leg hangs in the air and its parent does not fall.
    EXPECT_EQ(legCollider->attachedRigidbody(), nullptr);
    EXPECT_EQ(body->transform()->position().y, 3.0f);
    auto* rb = body->AddComponent<eng::Rigidbody>();
    // With rotation frozen the leg keeps its place beside and below the body, so the resting
    // height can be worked out from the offsets alone.
    rb->set_constraints(eng::RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(legCollider->attachedRigidbody(), rb);
    Steps(100);
    // It rests on the leg: the leg's bottom is 1.5 below the body.
    EXPECT_NEAR(body->transform()->position().y, 1.5f, 0.05f);
    // The report goes to the object that has the collider, not to the one that has the body.
    EXPECT_EQ(Log(leg)->Take(), Strings{"collision+floor"});
    EXPECT_TRUE(Log(body)->Take().empty());
    // Without its body the leg is static again and the body object stays where it was.
    eng::GameObject::Destroy(rb);
    Steps(2);  // gone at the end of the first frame, apart in the next step
    EXPECT_EQ(legCollider->attachedRigidbody(), nullptr);
    EXPECT_EQ(Log(leg)->Take(), Strings{"collision-floor"});
    // The leg follows its parent by the offset (2, -1, 0) to x = 12, where the ray looks for it.
    body->transform()->set_position({10, 3, 0});
    Steps(1);
    eng::RaycastHit hit;
    ASSERT_TRUE(eng::Physics::Raycast({12, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.collider, legCollider);
}

TEST_F(PhysicsBodyTest, GrowingScaleGrowsTheShapeWithoutRestartingTheBody) {
    // The zone is a trigger around the starting point. Its log tells whether the slime's shape
    // ever leaves the simulation.
    auto* zone = Make<eng::SphereCollider>("zone", {0, 0, 0}, BodyKind::None, true);
    auto* slime = Make<eng::SphereCollider>("slime", {0, 0, 0}, BodyKind::Dynamic);
    Body(slime)->set_useGravity(false);
    Body(slime)->set_velocity({0, 0, 0.5f});
    Steps(1);
    EXPECT_EQ(Log(zone)->Take(), Strings{"trigger+slime"});
    // Eleven steps at 0.5 units per second move the slime just 0.11 units, so it stays inside the
    // zone while it grows from scale 1 to 3. A body rebuilt along the way could lose its speed or
    // report the overlap again.
    for (int i = 1; i <= 10; ++i) {
        slime->transform()->set_localScale(glm::vec3(1.0f + 0.2f * i));
        Steps(1);
    }
    eng::RaycastHit hit;
    // Triggers are ignored so that the ray measures the slime's own surface and not the zone that
    // shares its place.
    ASSERT_TRUE(eng::Physics::Raycast(slime->transform()->position() + glm::vec3(10, 0, 0), {-1, 0, 0}, hit,
                                      eng::Physics::kInfinity, eng::kAllLayers, eng::QueryTriggerInteraction::Ignore));
    EXPECT_NEAR(hit.distance, 10.0f - 1.5f, 0.01f);  // radius 0.5 at scale 3
    EXPECT_NEAR(Body(slime)->velocity().z, 0.5f, 1e-4f);
    EXPECT_TRUE(Log(zone)->Take().empty());  // the overlap went on throughout
}

TEST_F(PhysicsBodyTest, AJointHoldsUntilDestroyedOrItsBodyIsGone) {
    struct Case {
        const char* name;
        bool toWorld;
        bool destroyAnchor;  // otherwise the joint itself
    };
    const Case cases[] = {
        {"joint destroyed", false, false},
        {"connected body destroyed", false, true},
        {"held to the world, joint destroyed", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // Without a connected body the joint holds the weight to the world, so in that case the
        // anchor needs no body of its own. The unit boxes are two units apart and do not touch,
        // which leaves the joint as the sole support.
        auto* anchor = Make("anchor", {0, 5, 0}, c.toWorld ? BodyKind::None : BodyKind::Kinematic);
        auto* weight = Make("weight", {0, 3, 0}, BodyKind::Dynamic);
        auto* joint = weight->AddComponent<eng::FixedJoint>();
        if (!c.toWorld) joint->set_connectedBody(Body(anchor));
        Steps(50);
        EXPECT_TRUE(joint->isHolding());
        // One second without a joint would have dropped the weight by about 5 units.
        EXPECT_NEAR(weight->transform()->position().y, 3.0f, 0.02f);
        if (c.destroyAnchor) {
            eng::GameObject::Destroy(anchor);
        } else {
            eng::GameObject::Destroy(joint);
        }
        // From y = 3 a free fall of one second ends near -2. The limit of 0 leaves room for the
        // frame in which the destroyed object still exists.
        Steps(50);
        EXPECT_LT(weight->transform()->position().y, 0.0f);
    }
}

TEST_F(PhysicsBodyTest, NothingMovesOrTouchesWhileTimeStands) {
    auto* zone = Make<eng::SphereCollider>("zone", {0, 0, 0}, BodyKind::None, true);
    // The box's bottom is at 1.1 and the zone's top at 0.5, so a fall of 0.6 starts the contact.
    auto* box = Make("box", {0, 1.6f, 0}, BodyKind::Dynamic);
    Steps(1);
    const glm::vec3 before = box->transform()->position();
    const glm::vec3 speed = Body(box)->velocity();
    eng::Time::set_timeScale(0.0f);
    // Two seconds of frames at time scale 0 would be plenty for the box to fall through the zone
    // if any step were run.
    Frames(100, 0.02);
    EXPECT_EQ(box->transform()->position(), before);
    EXPECT_EQ(Body(box)->velocity(), speed);
    EXPECT_TRUE(Log(zone)->Take().empty());
    eng::Time::set_timeScale(1.0f);
    // With the first step this makes 21 steps of falling, 9.81 * 0.02^2 * 231 = 0.9 units, enough
    // to close the gap of 0.6.
    Steps(20);
    EXPECT_EQ(Log(zone)->Take(), Strings{"trigger+box"});
}

// Zero would make the division by mass endless and a negative mass would turn pushes into pulls,
// so both are raised to kMinMass.
TEST_F(PhysicsBodyTest, ANonPositiveMassIsRaisedWithALogLine) {
    auto* rb = Make("box", {0, 0, 0}, BodyKind::Dynamic)->GetComponent<eng::Rigidbody>();
    for (float bad : {0.0f, -3.0f}) {
        rb->set_mass(bad);
        EXPECT_EQ(rb->mass(), eng::Rigidbody::kMinMass);
        EXPECT_TRUE(LogContains("mass " + fmt::format("{}", bad) + " raised"));
    }
    // Even this tiny impulse must give a finite speed. Reaching more than 1 shows that the raised
    // mass is very small, and not a default such as 1.
    rb->AddForce({0, 1e-3f, 0}, eng::ForceMode::Impulse);
    Steps(1);
    EXPECT_TRUE(std::isfinite(rb->velocity().y));
    EXPECT_GT(rb->velocity().y, 1.0f);
}

// A component that probes the world while the engine is torn down.
class ProbeOnDestroy : public eng::Component {
public:
    // Points at a flag owned by the test, which must outlive the engine because it is written
    // during teardown.
    bool* done = nullptr;
    void OnDestroy() override {
        eng::Physics::Raycast({0, 10, 0}, {0, -1, 0});
        *done = true;
    }
};

// Combines what makes the order of destruction matter: an object kept apart from its scene, a
// joint between two bodies, and a component that still sends a ray from OnDestroy.
TEST_F(PhysicsBodyTest, TearingDownTheEngineWithLiveBodiesIsSafe) {
    bool probed = false;
    Floor();
    auto* keeper = Make("keeper", {0, 1, 0}, BodyKind::Dynamic);
    eng::GameObject::DontDestroyOnLoad(keeper);
    keeper->AddComponent<ProbeOnDestroy>()->done = &probed;
    auto* joined = Make("joined", {0, 3, 0}, BodyKind::Dynamic);
    joined->AddComponent<eng::FixedJoint>()->set_connectedBody(Body(keeper));
    Steps(5);
    // Destroys the engine with everything alive. The flag then proves that OnDestroy ran and that
    // its ray returned.
    engine.reset();
    EXPECT_TRUE(probed);
}

}  // namespace

namespace {

// The child has a collider and a log but no body of its own, so it is moved by the slime's body
// while its contacts are reported to the child.
TEST_F(PhysicsBodyTest, ATriggerOnAChildRidesWithItsBodyAndTellsOnlyItsObject) {
    auto* slime = Make<eng::SphereCollider>("slime", {0, 0, 0}, BodyKind::Dynamic);
    Body(slime)->set_useGravity(false);
    auto* range = eng::GameObject::Create("EatRange", slime->transform());
    range->transform()->set_localPosition({0, 0, 1});
    auto* trigger = range->AddComponent<eng::SphereCollider>();
    trigger->set_isTrigger(true);
    trigger->set_radius(2.0f);
    range->AddComponent<ContactLog>();
    Make("crumb", {0, 0, 6}, BodyKind::Kinematic);
    Body(slime)->set_velocity({0, 0, 2});
    Steps(75);  // 3 along: the range reaches 6, past the crumb's face at 5.5; the body's front is at 3.5
    EXPECT_EQ(Log(range)->Take(), Strings{"trigger+crumb"});
    // The slime's own shape has not reached the crumb, and contacts of the child's trigger are not
    // passed up to the body's object.
    EXPECT_TRUE(Log(slime)->Take().empty());
    EXPECT_EQ(trigger->attachedRigidbody(), Body(slime));
    // The trigger is not solid: the body was not slowed.
    EXPECT_NEAR(Body(slime)->velocity().z, 2.0f, 1e-4f);
}

// Switching between kinematic and dynamic must change the same body and not replace it, or the
// zone would report a second enter.
TEST_F(PhysicsBodyTest, SwitchingKinematicKeepsContactsAndStartsFromTheTransform) {
    auto* zone = Make<eng::SphereCollider>("zone", {0, 5, 0}, BodyKind::None, true);
    auto* table = Make("table", {0, 5, 0}, BodyKind::Kinematic);
    Steps(5);
    EXPECT_EQ(Log(zone)->Take(), Strings{"trigger+table"});
    EXPECT_EQ(table->transform()->position().y, 5.0f);
    Body(table)->set_isKinematic(false);
    Steps(1);
    EXPECT_TRUE(Log(zone)->Take().empty());  // still inside: no second enter
    EXPECT_LT(table->transform()->position().y, 5.0f);
    // The box leaves the zone once it has dropped one unit, half its height plus the zone's
    // radius. Sixty steps take it more than 7 units down.
    Steps(60);
    EXPECT_EQ(Log(zone)->Take(), Strings{"trigger-table"});
    // Frozen again where it is, as an eaten unit is.
    Body(table)->set_isKinematic(true);
    // Read right after the switch, before any step, so that a jump back to an older position would
    // show up.
    const float y = table->transform()->position().y;
    Steps(20);
    EXPECT_EQ(table->transform()->position().y, y);
}

TEST_F(PhysicsBodyTest, DisablingOneColliderOfABodyLeavesTheOthersTouching) {
    Floor()->AddComponent<ContactLog>();
    auto* table = eng::GameObject::Create("table");
    table->transform()->set_position({0, 1, 0});
    std::vector<eng::BoxCollider*> legs;
    for (int i = 0; i < 4; ++i) {
        auto* leg = eng::GameObject::Create("leg" + std::to_string(i), table->transform());
        // The low bit of i picks the side in x and the next one the side in z: leg 0 stands at
        // (-1, -1), leg 1 at (1, -1), leg 2 at (-1, 1) and leg 3 at (1, 1).
        leg->transform()->set_localPosition({i % 2 ? 1.0f : -1.0f, -0.5f, i / 2 ? 1.0f : -1.0f});
        leg->AddComponent<ContactLog>();
        legs.push_back(leg->AddComponent<eng::BoxCollider>());
        // Legs one unit high, centred 0.5 below the table, end one unit below it, so the table
        // rests at y = 1.
        legs.back()->set_size({0.2f, 1, 0.2f});
    }
    table->AddComponent<eng::Rigidbody>();
    Steps(100);
    EXPECT_NEAR(table->transform()->position().y, 1.0f, 0.05f);
    legs[0]->set_enabled(false);
    Steps(3);
    EXPECT_EQ(Log(legs[0]->gameObject())->Take(), (Strings{"collision+floor", "collision-floor"}));
    // A single enter without an exit shows that the three remaining legs kept their contacts when
    // the first was taken away.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(Log(legs[i]->gameObject())->Take(), Strings{"collision+floor"});
}

}  // namespace

namespace {
// Combines MovePosition with real collisions on a dynamic body: it must travel exactly as far as
// told on free ground, yet be stopped by a wall and gain no speed of its own from the moves.
TEST_F(PhysicsBodyTest, ADynamicBodyMovedByMovePositionStaysOnTheFloorStopsAtAWallAndKeepsNoSpeed) {
    Floor();
    auto* wall = Make("wall", {0, 1, 10.5f});  // its near face at z = 10
    wall->GetComponent<eng::BoxCollider>()->set_size({20, 2, 1});
    auto* walker = Make("walker", {0, 0.5f, 0}, BodyKind::Kinematic);
    Steps(2);
    Body(walker)->set_isKinematic(false);  // as a unit that starts to run
    // Lets the box come to rest after the switch, so that the height and speed measured later come
    // from the moves alone.
    Steps(20);  // settled
    for (int i = 0; i < 20; ++i) {
        // Each target is taken from the current position, 15 * 0.02 = 0.3 ahead, so twenty steps
        // add up to z = 6.
        Body(walker)->MovePosition(walker->transform()->position() + glm::vec3(0, 0, 15 * 0.02f));
        Steps(1);
    }
    EXPECT_NEAR(walker->transform()->position().z, 6.0f, 0.1f) << "it went where it was moved";
    EXPECT_NEAR(walker->transform()->position().y, 0.5f, 0.05f) << "standing on the floor";
    EXPECT_LT(Body(walker)->velocity().z, 0.01f) << "and keeps none of the speed it was moved with";
    // Unhindered, these 60 moves would add 18 units and end near z = 24, far behind the wall's
    // face at 10.
    for (int i = 0; i < 60; ++i) {
        Body(walker)->MovePosition(walker->transform()->position() + glm::vec3(0, 0, 15 * 0.02f));
        // The rotation is an absolute yaw that grows by 0.01 radians per step up to 0.59, so the
        // box turns while it is pressed against the wall.
        Body(walker)->MoveRotation(glm::quat(glm::vec3(0, 0.01f * i, 0)));
        Steps(1);
    }
    // Turned, the box reaches a little further than half its size.
    EXPECT_NEAR(walker->transform()->position().z, 9.4f, 0.3f) << "the wall holds it";
    EXPECT_LT(walker->transform()->position().y, 0.8f) << "on the floor, not over the wall";
    EXPECT_GT(Body(walker)->velocity().z, -0.01f) << "without bouncing back";
}
}  // namespace
