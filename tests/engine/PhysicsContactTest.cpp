/*
 * Checks when the physics engine reports that two colliders begin and stop touching. The tests
 * build objects with Make, change a position, a layer or a component, advance frames of one
 * physics step, and compare what ContactLog recorded. Take empties the log, so a comparison covers
 * just the events since the previous one, and a repeated callback shows up as an extra entry.
 * Tests that loop over cases restart the engine for each case, so no contact carries over.
 */
#include "PhysicsFixture.h"

#include "engine/Time.h"

#include <functional>

namespace {

using PhysicsContactTest = PhysicsTest;

TEST_F(PhysicsContactTest, EnterAndExitOncePerOverlapForLayersThatCollide) {
    struct Case {
        const char* name;
        bool zoneTrigger;
        BodyKind moverKind;
        bool moverTrigger;
        bool ignoreLayers;
        const char* kind;  // callback family expected, or null for none
    };
    const Case cases[] = {
        {"kinematic box through a static trigger", true, BodyKind::Kinematic, false, false, "trigger"},
        {"kinematic trigger through a static solid", false, BodyKind::Kinematic, true, false, "trigger"},
        {"trigger through a trigger", true, BodyKind::Kinematic, true, false, "trigger"},
        {"dynamic box through a static trigger", true, BodyKind::Dynamic, false, false, "trigger"},
        {"dynamic box through a static solid", false, BodyKind::Dynamic, false, false, "collision"},
        {"kinematic box through a static solid: nothing moves, nothing said", false, BodyKind::Kinematic, false,
         false, nullptr},
        {"static box through a static trigger: no body, no contact", true, BodyKind::None, false, false, nullptr},
        {"layers that ignore each other", true, BodyKind::Kinematic, false, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already called SetUp once and will call TearDown after the body, so
        // tearing down first keeps the calls paired: the last case's engine is the one the
        // framework destroys.
        TearDown();
        SetUp();
        // The zone keeps Make's default layer 0 and the mover is on layer 5 in every case, so this
        // flag alone decides whether the pair may meet.
        if (c.ignoreLayers) eng::Physics::IgnoreLayerCollision(0, 5);
        auto* zone = Make<eng::SphereCollider>("zone", {0, 0, 0}, BodyKind::None, c.zoneTrigger);
        zone->GetComponent<eng::SphereCollider>()->set_radius(1.0f);
        auto* mover = Make("mover", {-5, 0, 0}, c.moverKind, c.moverTrigger, 5);
        // Body gives null for BodyKind::None. Without gravity a dynamic mover stays on the line y
        // = 0 that the sweep follows.
        if (auto* body = Body(mover)) body->set_useGravity(false);
        // A zone of radius 1 and a box of half width 0.5 overlap while |x| < 1.5, which covers 11
        // steps, from -1.25 to 1.25. An enter sent on every step would therefore be seen. 0.25 is
        // exact in binary, so the sweep ends at 5 precisely, clear of the zone.
        for (float x = -5.0f; x <= 5.0f; x += 0.25f) {
            mover->transform()->set_position({x, 0, 0});
            Steps(1);
        }
        // A std::string must not be built from a null pointer, so the null kind is replaced first.
        // The replacement goes unused, as both lists below are then empty.
        const std::string kind = c.kind ? c.kind : "";
        const Strings zoneHears = c.kind ? Strings{kind + "+mover", kind + "-mover"} : Strings{};
        const Strings moverHears = c.kind ? Strings{kind + "+zone", kind + "-zone"} : Strings{};
        EXPECT_EQ(Log(zone)->Take(), zoneHears);
        EXPECT_EQ(Log(mover)->Take(), moverHears);
    }
}

TEST_F(PhysicsContactTest, LeavingTheWorldEndsContactsOnce) {
    struct Case {
        const char* name;
        std::function<void(eng::GameObject*)> leave;
        std::function<void(eng::GameObject*)> back;  // null: cannot come back
        Strings unitHears;                           // on leaving
        const char* zoneHears;
    };
    // A collider without a body is static, and two static colliders make no contact, so destroying
    // the body ends the overlap though nothing moved. After the whole object is destroyed the zone
    // still hears one exit, with a null collider that ContactLog writes as "null".
    const Case cases[] = {
        {"collider disabled", [](eng::GameObject* u) { u->GetComponent<eng::BoxCollider>()->set_enabled(false); },
         [](eng::GameObject* u) { u->GetComponent<eng::BoxCollider>()->set_enabled(true); }, {"trigger-zone"},
         "trigger-unit"},
        {"object deactivated", [](eng::GameObject* u) { u->SetActive(false); },
         [](eng::GameObject* u) { u->SetActive(true); }, {}, "trigger-unit"},
        {"body destroyed, collider turns static", [](eng::GameObject* u) { eng::GameObject::Destroy(Body(u)); },
         nullptr, {"trigger-zone"}, "trigger-unit"},
        {"object destroyed", [](eng::GameObject* u) { eng::GameObject::Destroy(u); }, nullptr, {}, "trigger-null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        auto* zone = Make<eng::SphereCollider>("zone", {0, 0, 0}, BodyKind::None, true);
        auto* unit = Make("unit", {0.2f, 0, 0}, BodyKind::Kinematic);
        Steps(3);
        EXPECT_EQ(Log(zone)->Take(), Strings{"trigger+unit"});
        EXPECT_EQ(Log(unit)->Take(), Strings{"trigger+zone"});
        c.leave(unit);
        // Null just for the destroyed object, whose log must not be read after the steps below.
        // The deactivated unit also expects no events, but it can come back, so its log is still
        // checked to be empty.
        ContactLog* unitLog = c.back || c.unitHears.size() ? Log(unit) : nullptr;
        Steps(3);
        EXPECT_EQ(Log(zone)->Take(), Strings{c.zoneHears});
        if (unitLog) {
            EXPECT_EQ(unitLog->Take(), c.unitHears);
        }
        if (!c.back) continue;
        c.back(unit);
        Steps(3);
        EXPECT_EQ(Log(zone)->Take(), Strings{"trigger+unit"});
        EXPECT_EQ(Log(unit)->Take(), Strings{"trigger+zone"});
    }
}

TEST_F(PhysicsContactTest, RestingAndSleepingKeepACollisionUntilItEnds) {
    auto* floor = Floor();
    // Floor, unlike Make, adds no ContactLog.
    floor->AddComponent<ContactLog>();
    auto* box = Make("box", {0, 2, 0}, BodyKind::Dynamic);
    Steps(200);  // falls, settles, sleeps
    EXPECT_TRUE(Body(box)->IsSleeping());
    // The floor's top is at y = 0, so the centre of a resting unit box is half its height above
    // it.
    EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.05f);
    EXPECT_EQ(Log(box)->Take(), Strings{"collision+floor"});
    EXPECT_EQ(Log(floor)->Take(), Strings{"collision+box"});
    // Moves a sleeping box by its transform: the exit must arrive in the very next step, although
    // nothing woke the body explicitly.
    box->transform()->set_position({0, 5, 0});
    Steps(1);
    EXPECT_EQ(Log(box)->Take(), Strings{"collision-floor"});
    EXPECT_EQ(Log(floor)->Take(), Strings{"collision-box"});
}

// Eats whatever enters: disables its collider and deactivates it, as the slime does.
class Eater : public eng::Component {
public:
    // Owned by the test. It must be set before the next frame, because both callbacks use it
    // without a null check.
    std::vector<std::string>* order = nullptr;
    void OnTriggerEnter(eng::Collider* other) override {
        order->push_back("enter " + other->gameObject()->name());
        // Changes the other object while contacts are still being reported. The matching exit
        // comes in the following step, and it still carries the object's name.
        other->set_enabled(false);
        other->gameObject()->SetActive(false);
    }
    void Update() override { order->push_back("update"); }
};

TEST_F(PhysicsContactTest, CallbacksCanDisableWhatTheyMeetAndComeBeforeUpdate) {
    Strings order;
    auto* mouth = Make<eng::SphereCollider>("mouth", {10, 0, 0}, BodyKind::Kinematic, true);
    mouth->GetComponent<eng::SphereCollider>()->set_radius(2.0f);
    mouth->AddComponent<Eater>()->order = &order;
    // The units stand at x = -1, 0 and 1. With the mouth at x = 10 and radius 2, its edge at 8 is
    // far from the last unit's face at 1.5, so nothing is met yet.
    for (int i = 0; i < 3; ++i) {
        Make("u" + std::to_string(i), {static_cast<float>(i) - 1.0f, 0, 0}, BodyKind::Kinematic);
    }
    Steps(2);
    // Drops the updates of the two frames before the mouth moves.
    order.clear();
    mouth->transform()->set_position({0, 0, 0});
    Steps(1);
    // One frame delivers all three enters, in the order the units were created, and then the
    // update. The extra parentheses keep the macro from splitting the list at its commas.
    EXPECT_EQ(order, (Strings{"enter u0", "enter u1", "enter u2", "update"}));
    Steps(1);
    EXPECT_EQ(Log(mouth)->Take(), (Strings{"trigger+u0", "trigger+u1", "trigger+u2", "trigger-u0", "trigger-u1",
                                          "trigger-u2"}));
    // The contacts must be gone from the system too, not merely silent.
    Steps(5);
    EXPECT_TRUE(Log(mouth)->Take().empty());
    EXPECT_EQ(engine->Service<eng::PhysicsSystem>().contactCount(), 0u);
}

TEST_F(PhysicsContactTest, AStaticTriggerMovedByCodeFindsARestingBody) {
    auto* unit = Make("unit", {5, 0, 0}, BodyKind::Kinematic);
    auto* zone = Make<eng::SphereCollider>("zone", {0, 0, 0}, BodyKind::None, true);
    Steps(200);
    EXPECT_TRUE(Body(unit)->IsSleeping());
    // Puts the zone's centre on the top face of the sleeping box. Neither object has moved under
    // physics, so the contact has to come from the changed transform alone, within one step and
    // without repeats.
    zone->transform()->set_position({5, 0.5f, 0});
    Steps(1);
    EXPECT_EQ(Log(zone)->Take(), Strings{"trigger+unit"});
    Steps(10);
    EXPECT_TRUE(Log(zone)->Take().empty());
}

TEST_F(PhysicsContactTest, IgnoringLayersAtRunTimeEndsTheirContacts) {
    auto* zone = Make<eng::SphereCollider>("zone", {0, 0, 0}, BodyKind::None, true, 2);
    auto* unit = Make("unit", {0, 0, 0}, BodyKind::Kinematic, false, 3);
    Steps(1);
    EXPECT_EQ(Log(zone)->Take(), Strings{"trigger+unit"});
    // Set as (3, 2) and read back as (2, 3): the order of the two layers does not matter. The
    // objects still overlap, so the exit comes from the rule and not from movement.
    eng::Physics::IgnoreLayerCollision(3, 2);
    EXPECT_TRUE(eng::Physics::GetIgnoreLayerCollision(2, 3));
    Steps(1);
    EXPECT_EQ(Log(zone)->Take(), Strings{"trigger-unit"});
    // The pair is now 2 and 4, which is not ignored, so the same overlap starts a new contact.
    unit->set_layer(4);
    Steps(1);
    EXPECT_EQ(Log(zone)->Take(), Strings{"trigger+unit"});
}

}  // namespace
