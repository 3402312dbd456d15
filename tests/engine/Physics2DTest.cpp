/*
 * Runs the 2D physics and checks overlap queries, collider shapes, trigger callbacks and body
 * movement. The fixture creates named objects with a collider and a TriggerLog2D, which writes
 * callbacks down as short strings in the order they arrive. A test then advances the engine in
 * frames of 0.02 seconds and compares the log or the body's state with hand-worked values. Logs
 * are not cleared when read, so an expected list holds the whole history of that object.
 */
#include "EngineFixture.h"

#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/Physics2D.h"
#include "engine/Physics2DSystem.h"
#include "engine/Rigidbody2D.h"
#include "engine/Transform.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Records the 2D trigger callbacks its object receives, as "+other" and "-other".
class TriggerLog2D : public eng::Component {
public:
    Strings events;
    void OnTriggerEnter2D(eng::Collider2D* other) override { Note("+", other); }
    void OnTriggerExit2D(eng::Collider2D* other) override { Note("-", other); }

private:
    void Note(const char* what, eng::Collider2D* other) {
        // The other collider is null when it was destroyed before the exit could be reported.
        events.push_back(what + (other ? other->gameObject()->name() : std::string("null")));
    }
};

class Physics2DTest : public EngineTest {
public:
    // One frame of 0.02 seconds stands for one physics step, so 50 steps make a second.
    void Steps(int n) { Frames(n, 0.02); }

    // Builds an object without a body, so it stands still unless a test adds one. It is placed at
    // z = 3 to show that depth plays no part in 2D contacts.
    template <class C>
    C* Make(const std::string& name, glm::vec2 at, bool trigger = false, int layer = 0) {
        auto* go = eng::GameObject::Create(name);
        go->set_layer(layer);
        go->transform()->set_position({at, 3.0f});
        auto* c = go->AddComponent<C>();
        c->set_isTrigger(trigger);
        go->AddComponent<TriggerLog2D>();
        return c;
    }
    static Strings& Log(eng::Component* c) { return c->gameObject()->GetComponent<TriggerLog2D>()->events; }
    static Strings Names(const std::vector<eng::Collider2D*>& found) {
        Strings out;
        for (auto* c : found) out.push_back(c->gameObject()->name());
        // Sorts the names so that the expected lists do not depend on the order in which the query
        // finds colliders.
        std::sort(out.begin(), out.end());
        return out;
    }
};

// At 45 degrees the bar reaches 3 units from the origin along y = x, and (2, 2) is 2.83 away, so
// "upRight" is hit. At 0 it covers y from -0.1 to 0.1 and meets just "right"; at 90 it stands
// upright, where nothing is.
TEST_F(Physics2DTest, OverlapBoxAllTurnsTheBoxAndFiltersLayers) {
    Make<eng::CircleCollider2D>("upRight", {2, 2})->set_radius(0.3f);
    Make<eng::CircleCollider2D>("downRight", {2, -2})->set_radius(0.3f);
    Make<eng::CircleCollider2D>("right", {2, 0})->set_radius(0.3f);
    auto* turned = Make<eng::BoxCollider2D>("turnedBox", {-2, -2}, false, 5);  // a thin bar along y = x
    turned->set_size({3, 0.1f});
    turned->transform()->set_eulerAngles({0, 0, 45});
    struct Case {
        float angle;
        eng::LayerMask mask;
        Strings expected;
    };
    const Case cases[] = {
        {0, eng::kAllLayers, {"right"}},
        {45, eng::kAllLayers, {"turnedBox", "upRight"}},
        {-45, eng::kAllLayers, {"downRight"}},
        {45, eng::kAllLayers & ~eng::LayerBit(5), {"upRight"}},
        {90, eng::kAllLayers, {}},
    };
    for (const Case& c : cases) {
        // A 6 x 0.2 bar through the origin.
        EXPECT_EQ(Names(eng::Physics2D::OverlapBoxAll({0, 0}, {6, 0.2f}, c.angle, c.mask)), c.expected)
            << "angle " << c.angle;
    }
}

TEST_F(Physics2DTest, ShapesFollowScaleOffsetAndTurn) {
    // The unit box's offset (1, 0) is scaled to (2, 0) and then turned by 90 degrees to (0, 2),
    // which puts the centre at (10, 2). Its 2 by 1 size turns into 1 by 2.
    auto* box = Make<eng::BoxCollider2D>("box", {10, 0});
    box->set_offset({1, 0});
    box->transform()->set_localScale({2, 1, 1});
    box->transform()->set_eulerAngles({0, 0, 90});
    // Offset and scale turn with the object: the box covers x 9.5..10.5, y 1..3.
    const eng::Rect b = box->bounds();
    EXPECT_NEAR(b.x, 9.5f, 1e-4f);
    EXPECT_NEAR(b.y, 1.0f, 1e-4f);
    EXPECT_NEAR(b.max().x, 10.5f, 1e-4f);
    EXPECT_NEAR(b.max().y, 3.0f, 1e-4f);
    EXPECT_TRUE(box->OverlapPoint({10, 2.9f}));
    EXPECT_FALSE(box->OverlapPoint({11.5f, 2}));
    auto* circle = Make<eng::CircleCollider2D>("circle", {0, 0});
    circle->transform()->set_localScale({1, 3, 1});
    // A circle cannot become an ellipse, so the larger scale counts: radius 0.5 * 3 = 1.5, width
    // 3.
    EXPECT_NEAR(circle->bounds().width, 3.0f, 1e-4f);
}

TEST_F(Physics2DTest, TriggerEnterAndExitOnceEach) {
    auto* gate = Make<eng::BoxCollider2D>("gate", {0, 0}, true);
    auto* ball = Make<eng::CircleCollider2D>("ball", {-3, 0});
    auto* body = ball->gameObject()->AddComponent<eng::Rigidbody2D>();
    body->set_gravityScale(0);
    body->set_velocity({10, 0});  // 0.2 per step: passes the unit gate in about seven steps
    // Sixty steps carry the ball 12 units, from x = -3 to x = 9, well clear of the gate on the
    // other side.
    Steps(60);
    EXPECT_EQ(Log(gate), (Strings{"+ball", "-ball"}));
    EXPECT_EQ(Log(ball), (Strings{"+gate", "-gate"}));
    // A finished contact must be forgotten, or the pair could not report a new enter later.
    EXPECT_EQ(eng::Physics2DSystem::Get().contactCount(), 0u);
}

// The unit boxes stand 0.8 apart, so neighbours overlap by 0.2 and boxes two places apart do not
// touch. A callback needs a trigger in the pair and a body on at least one side.
TEST_F(Physics2DTest, NoContactWithoutABodyOrATrigger) {
    auto* a = Make<eng::BoxCollider2D>("a", {0, 0}, true);
    auto* beside = Make<eng::BoxCollider2D>("staticTrigger", {0.8f, 0}, true);  // meets a only
    auto* solid = Make<eng::BoxCollider2D>("solid", {-0.8f, 0});                 // meets a and other
    // Kinematic bodies take part in contacts but do not fall, so the row keeps its spacing.
    solid->gameObject()->AddComponent<eng::Rigidbody2D>()->set_isKinematic(true);
    auto* other = Make<eng::BoxCollider2D>("otherSolid", {-1.6f, 0});
    other->gameObject()->AddComponent<eng::Rigidbody2D>()->set_isKinematic(true);
    Steps(2);
    EXPECT_EQ(Log(a), (Strings{"+solid"}));  // not the static trigger beside it
    EXPECT_EQ(Log(beside), Strings{});
    EXPECT_EQ(Log(other), Strings{});  // two solids meet without a word
}

TEST_F(Physics2DTest, DisabledOrDestroyedColliderEndsItsContacts) {
    auto* gate = Make<eng::BoxCollider2D>("gate", {0, 0}, true);
    auto* ball = Make<eng::CircleCollider2D>("ball", {0, 0});
    ball->gameObject()->AddComponent<eng::Rigidbody2D>()->set_isKinematic(true);
    Steps(1);
    // Switching the collider off must end the contact although nothing moved; switching it on
    // again starts a new one with its own enter.
    gate->set_enabled(false);
    Steps(1);
    EXPECT_EQ(Log(ball), (Strings{"+gate", "-gate"}));
    gate->set_enabled(true);
    Steps(1);
    EXPECT_EQ(Log(ball), (Strings{"+gate", "-gate", "+gate"}));
    eng::GameObject::Destroy(gate->gameObject());
    // The gate still exists until the end of the first frame. The exit comes after that, when
    // there is no collider left to name, hence "-null".
    Steps(2);
    EXPECT_EQ(Log(ball), (Strings{"+gate", "-gate", "+gate", "-null"}));
}

TEST_F(Physics2DTest, BodiesFallByTheirGravityScaleAndTakeForces) {
    auto* heavy = eng::GameObject::Create("heavy")->AddComponent<eng::Rigidbody2D>();
    heavy->transform()->set_position({0, 0, 7});
    heavy->set_gravityScale(2);
    heavy->set_mass(4);
    Steps(50);  // one second
    // Gravity does not depend on mass, so the mass of 4 changes nothing here, and only the scale
    // of 2 doubles the fall.
    EXPECT_NEAR(heavy->velocity().y, -2 * 9.81f, 1e-3f);
    // The formula gives -9.81. Adding the speed step by step gives 19.62 * 0.02^2 * 1275 = 10.006
    // downward, about 0.2 further, which the tolerance allows for.
    EXPECT_NEAR(heavy->position().y, -2 * 9.81f * 0.5f, 0.25f);
    EXPECT_FLOAT_EQ(heavy->transform()->position().z, 7.0f);

    auto* pushed = eng::GameObject::Create("pushed")->AddComponent<eng::Rigidbody2D>();
    pushed->set_gravityScale(0);
    pushed->set_mass(2);
    // An impulse is divided by the mass and acts at once, without waiting for a step: 8 / 2 = 4.
    pushed->AddForce({8, 0}, eng::ForceMode2D::Impulse);  // 4 units/s at once
    EXPECT_FLOAT_EQ(pushed->velocity().x, 4.0f);
    pushed->AddForce({100, 0});  // one step of 50 units/s^2
    // The default mode is spread over the step: 100 / 2 * 0.02 = 1, which brings the speed from 4
    // to 5.
    Steps(1);
    EXPECT_NEAR(pushed->velocity().x, 5.0f, 1e-4f);
    Steps(1);
    EXPECT_NEAR(pushed->velocity().x, 5.0f, 1e-4f);  // a force lasts one step

    auto* still = eng::GameObject::Create("still")->AddComponent<eng::Rigidbody2D>();
    still->set_isKinematic(true);
    // A kinematic body reaches its target and stays there: gravity does not pull it away in the
    // remaining steps.
    still->MovePosition({3, 4});
    Steps(3);
    EXPECT_EQ(still->position(), glm::vec2(3, 4));
}

}  // namespace
