/*
 * Pins down the transform conventions that other code relies on: y is up, z is forward, and angles
 * are in degrees. Rotations are judged by where they carry the forward and up axes, while the
 * hierarchy cases place objects and compare local with world values. Order matters there, since a
 * pose is read, the parent is moved, and the child is read again.
 */
#include "EngineFixture.h"

#include <glm/gtc/epsilon.hpp>

namespace {

using eng::Transform;

::testing::AssertionResult Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
    if (glm::all(glm::epsilonEqual(a, b, eps))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", "
                                         << b.y << ", " << b.z << ")";
}

using TransformTest = EngineTest;

TEST_F(TransformTest, EulerAnglesTurnAxesLikeTheGameExpects) {
    struct Case {
        glm::vec3 euler;
        glm::vec3 forward;
        glm::vec3 up;
    };
    // In the last case, pitching by 30 takes forward to (0, -0.5, 0.866), and the yaw of 90 then
    // swings its z part onto x. The opposite order would give another vector.
    const Case cases[] = {
        {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},     // yaw right
        {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}},    // pitch down
        {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},    // roll left
        {{30, 90, 0}, {0.866025f, -0.5f, 0}, {0.5f, 0.866025f, 0}},  // pitch applied before yaw
    };
    for (const auto& c : cases) {
        const glm::quat q = Transform::Euler(c.euler);
        EXPECT_TRUE(Near(q * glm::vec3(0, 0, 1), c.forward));
        EXPECT_TRUE(Near(q * glm::vec3(0, 1, 0), c.up));
    }
}

TEST_F(TransformTest, EulerRoundTripsIncludingGimbalLock) {
    // At a pitch of 90 or 270, yaw and roll turn about the same line, so different angles describe
    // one rotation.
    const glm::vec3 cases[] = {{10, 20, 30}, {350, 5, 270}, {0, 180, 0}, {90, 45, 0}, {270, 10, 0}};
    for (const glm::vec3& e : cases) {
        const glm::quat q = Transform::Euler(e);
        const glm::quat back = Transform::Euler(Transform::ToEuler(q));
        // Compares rotations instead of angles. The absolute value is needed because a quaternion
        // and its negative are the same rotation, with a dot product of -1.
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-4f) << e.x << "," << e.y << "," << e.z;
        const glm::vec3 out = Transform::ToEuler(q);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(out[i], 0.0f);
            EXPECT_LT(out[i], 360.0f);
        }
    }
}

TEST_F(TransformTest, LookRotationPointsForwardAndKeepsUp) {
    // The direction need not have unit length. This one is level, so the up axis stays exactly
    // upright.
    const glm::quat q = Transform::LookRotation({1, 0, 1});
    EXPECT_TRUE(Near(q * glm::vec3(0, 0, 1), glm::normalize(glm::vec3(1, 0, 1))));
    EXPECT_TRUE(Near(q * glm::vec3(0, 1, 0), {0, 1, 0}));
    // Straight up has no natural up; it must still be a valid rotation.
    const glm::quat upq = Transform::LookRotation({0, 5, 0});
    EXPECT_TRUE(Near(upq * glm::vec3(0, 0, 1), {0, 1, 0}));
}

TEST_F(TransformTest, WorldPoseFollowsTheParent) {
    auto* parent = eng::GameObject::Create("p");
    auto* child = eng::GameObject::Create("c", parent->transform());
    Transform* p = parent->transform();
    Transform* c = child->transform();
    p->set_position({10, 0, 0});
    p->set_eulerAngles({0, 90, 0});
    p->set_localScale(glm::vec3(2.0f));
    c->set_localPosition({0, 0, 1});
    // The child's local (0, 0, 1) is scaled to (0, 0, 2), turned by the yaw to (2, 0, 0), then
    // moved by the parent's 10 to x = 12.
    EXPECT_TRUE(Near(c->position(), {12, 0, 0}));
    EXPECT_TRUE(Near(c->forward(), {1, 0, 0}));
    EXPECT_TRUE(Near(c->lossyScale(), glm::vec3(2.0f)));
    EXPECT_TRUE(Near(p->InverseTransformPoint({12, 0, 0}), {0, 0, 1}));
    // Setting a world position solves for the local one: the offset from the parent is (0, 4, 0),
    // the yaw leaves y alone, and the scale of 2 halves it.
    c->set_position({10, 4, 0});
    EXPECT_TRUE(Near(c->localPosition(), {0, 2, 0}));
    // Moving the parent after a read must refresh the cached child pose.
    p->set_position({0, 0, 0});
    EXPECT_TRUE(Near(c->position(), {0, 4, 0}));
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalValues) {
    auto* parent = eng::GameObject::Create("p");
    parent->transform()->set_position({5, 0, 0});
    parent->transform()->set_localScale(glm::vec3(2.0f));
    auto* a = eng::GameObject::Create("a");
    auto* b = eng::GameObject::Create("b");
    a->transform()->set_position({1, 1, 1});
    b->transform()->set_position({1, 1, 1});
    // Keeping the world pose changes the local values, so a stays at (1, 1, 1) with scale 1.
    // Keeping the local values lets the parent act on b: 5 + 2 * 1 gives x = 7, and y and z become
    // 2.
    a->transform()->SetParent(parent->transform(), true);
    b->transform()->SetParent(parent->transform(), false);
    EXPECT_TRUE(Near(a->transform()->position(), {1, 1, 1}));
    EXPECT_TRUE(Near(a->transform()->lossyScale(), glm::vec3(1.0f)));
    EXPECT_TRUE(Near(b->transform()->localPosition(), {1, 1, 1}));
    EXPECT_TRUE(Near(b->transform()->position(), {7, 2, 2}));
    // Both children have left the scene's root list, which now holds only the parent.
    EXPECT_EQ(engine->activeScene().roots().size(), 1u);
}

TEST_F(TransformTest, TranslateAndRotateInLocalOrWorldSpace) {
    Transform* t = eng::GameObject::Create("t")->transform();
    t->set_eulerAngles({0, 90, 0});
    // Local by default: the yaw of 90 points the object's z along world x. With true, the same
    // offset is added along the world axes.
    t->Translate({0, 0, 2});
    EXPECT_TRUE(Near(t->position(), {2, 0, 0}));
    t->Translate({0, 0, 2}, true);
    EXPECT_TRUE(Near(t->position(), {2, 0, 2}));
    // Adds to the present yaw, making 180 in all, so forward becomes -z.
    t->Rotate({0, 90, 0});
    EXPECT_TRUE(Near(t->forward(), {0, 0, -1}));
    t->LookAt({2, 0, 10});
    EXPECT_TRUE(Near(t->forward(), {0, 0, 1}));
}

}  // namespace
