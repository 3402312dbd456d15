/*
 * Checks that ChildTriggerEvent passes the trigger contacts of a child object on to its listeners.
 * The fixture's listeners write "+name" on entering and "-name" on leaving into heard, and the
 * tests move the owner onto the food and off again and compare that list. Contacts come out of the
 * physics step, so MoveOwner runs Steps after each move, before anything is compared.
 */
#include "engine/PhysicsFixture.h"
#include "game/ChildTriggerEvent.h"

#include <string>
#include <vector>

namespace {

// A kinematic owner with a trigger sphere child carrying the forwarder, and a static box nearby.
class ChildTriggerTest : public PhysicsTest {
public:
    void SetUp() override {
        PhysicsTest::SetUp();
        owner = eng::GameObject::Create("owner");
        owner->AddComponent<eng::Rigidbody>()->set_isKinematic(true);
        auto* range = eng::GameObject::Create("EatRange", owner->transform());
        range->AddComponent<eng::SphereCollider>()->set_isTrigger(true);
        forwarder = range->AddComponent<ChildTriggerEvent>();
        forwarder->onTriggerEnterEvent.AddListener([this](eng::Collider* c) { Note("+", c); });
        forwarder->onTriggerExitEvent.AddListener([this](eng::Collider* c) { Note("-", c); });
        Make("food", {5, 0, 0});
        // One step with the two still apart, so that the first move starts from no contact.
        Steps(1);
    }
    void MoveOwner(const glm::vec3& to) {
        owner->transform()->set_position(to);
        Steps(2);
    }
    void Note(const char* what, eng::Collider* other) {
        // A null collider is written down as "null", so it shows up as a mismatch in the list and
        // not as a crash.
        heard.push_back(what + (other ? other->gameObject()->name() : std::string("null")));
    }

    eng::GameObject* owner = nullptr;
    ChildTriggerEvent* forwarder = nullptr;
    Strings heard;
};

TEST_F(ChildTriggerTest, ForwardsEnterAndExitOnceWithTheOtherCollider) {
    MoveOwner({5, 0, 0});
    // A small move within the food must not count as entering it again.
    MoveOwner({5, 0, 0.1f});
    EXPECT_EQ(heard, (Strings{"+food"}));
    MoveOwner({0, 0, 0});
    EXPECT_EQ(heard, (Strings{"+food", "-food"}));
}

TEST_F(ChildTriggerTest, StateSwitchesTheCollider) {
    MoveOwner({5, 0, 0});
    forwarder->set_State(false);
    // Switching the collider off inside an overlap counts as leaving: "-food" arrives although the
    // owner has not moved.
    Steps(2);
    EXPECT_FALSE(forwarder->gameObject()->GetComponent<eng::Collider>()->enabled());
    EXPECT_EQ(heard, (Strings{"+food", "-food"}));
    heard.clear();
    forwarder->set_State(true);
    MoveOwner({5, 0, 0.1f});
    EXPECT_EQ(heard, (Strings{"+food"}));
}

TEST_F(ChildTriggerTest, CleanEventDropsEveryListener) {
    int twoD = 0;
    forwarder->onTriggerEnter2DEvent.AddListener([&](eng::Collider2D*) { ++twoD; });
    forwarder->onTriggerExit2DEvent.AddListener([&](eng::Collider2D*) { ++twoD; });
    forwarder->CleanEvent();
    MoveOwner({5, 0, 0});
    MoveOwner({0, 0, 0});
    // Nothing in this scene causes a 2D contact, so the handlers are called by hand; a listener
    // that had survived would raise twoD.
    forwarder->OnTriggerEnter2D(nullptr);
    forwarder->OnTriggerExit2D(nullptr);
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(twoD, 0);
}

}  // namespace
