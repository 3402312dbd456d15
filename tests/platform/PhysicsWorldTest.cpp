#include "platform/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

namespace {

using World = plat::PhysicsWorld;

plat::ShapeDesc Box(const glm::vec3& half) {
    plat::ShapeDesc d;
    d.type = plat::ShapeType::Box;
    d.halfExtents = half;
    return d;
}

World::PartDesc Part(plat::ShapeDesc shape, const glm::vec3& position, std::uint32_t user, World::Handle body = 0) {
    World::PartDesc d;
    d.shape = std::move(shape);
    d.pose.position = position;
    d.user = user;
    d.body = body;
    return d;
}

// The sphere query is exact: a sphere near a corner misses although it meets the box's bounds.
TEST(PhysicsWorldTest, SphereOverlapIsExactForEveryShape) {
    plat::ShapeDesc capsule;
    capsule.type = plat::ShapeType::Capsule;
    capsule.radius = 0.5f;
    capsule.height = 3.0f;  // caps' centres at y = +-1
    plat::ShapeDesc sphere;
    sphere.type = plat::ShapeType::Sphere;
    sphere.radius = 1.0f;
    plat::ShapeDesc hull;
    hull.type = plat::ShapeType::Hull;
    hull.points = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // a corner of a cube, cut diagonally
    struct Case {
        const char* name;
        plat::ShapeDesc shape;
        glm::vec3 centre;
        float radius;
        bool hit;
    };
    const float d = 0.5f * std::sqrt(2.0f);  // distance from (1.5, 1.5) to the corner (1, 1)
    const Case cases[] = {
        {"box corner, short", Box({1, 1, 1}), {1.5f, 1.5f, 0}, d - 0.02f, false},
        {"box corner, long", Box({1, 1, 1}), {1.5f, 1.5f, 0}, d + 0.02f, true},
        {"sphere, short", sphere, {2.5f, 0, 0}, 1.48f, false},
        {"sphere, long", sphere, {2.5f, 0, 0}, 1.52f, true},
        {"capsule beside its cap, short", capsule, {0.8f, 1.8f, 0}, 0.5f, false},
        {"capsule beside its cap, long", capsule, {0.8f, 1.8f, 0}, 0.65f, true},
        // The face x + y + z = 1 lies 0.289 from (0.5, 0.5, 0.5); the hull's rounding adds 0.01.
        {"hull short of its slanted face", hull, {0.5f, 0.5f, 0.5f}, 0.26f, false},
        {"hull reaching its slanted face", hull, {0.5f, 0.5f, 0.5f}, 0.30f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        // A body's part, so that the pair filter has nothing to do with it.
        world.AddPart(Part(c.shape, {0, 0, 0}, 7));
        std::array<std::uint32_t, 4> out{};
        EXPECT_EQ(world.OverlapSphere(c.centre, c.radius, {}, out), c.hit ? 1 : 0);
    }
}

TEST(PhysicsWorldTest, CompoundPartsReportTheirOwnContacts) {
    World world;
    world.AddPart(Part(Box({10, 0.5f, 10}), {0, -0.5f, 0}, 99));
    const World::Handle table = world.AddBody({{{0, 1, 0}}, 2.0f, false, true, 0});
    world.AddPart(Part(Box({0.1f, 0.5f, 0.1f}), {-1, -0.5f, 0}, 11, table));
    world.AddPart(Part(Box({0.1f, 0.5f, 0.1f}), {1, -0.5f, 0}, 12, table));
    for (int i = 0; i < 30; ++i) world.Step(0.02f);
    std::vector<std::pair<std::uint32_t, std::uint32_t>> pairs;
    for (const plat::ContactPair& c : world.contacts()) pairs.emplace_back(std::min(c.a, c.b), std::max(c.a, c.b));
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    EXPECT_EQ(pairs, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{11, 99}, {12, 99}}));
    EXPECT_NEAR(world.BodyPose(table).position.y, 1.0f, 0.02f);
    // Its parts go with it.
    EXPECT_EQ(world.partCount(), 3);
    world.RemoveBody(table);
    EXPECT_EQ(world.partCount(), 1);
    EXPECT_EQ(world.bodyCount(), 0);
}

// A body slid along the floor at a steady speed, its rotation frozen, stays on the floor and at
// its speed in every step, whether its shape sits at its origin or is offset to put the origin at
// its foot (a compound of one part).
TEST(PhysicsWorldTest, ABodySlidingOnTheFloorKeepsItsFootingEveryStep) {
    plat::ShapeDesc sphere;
    sphere.type = plat::ShapeType::Sphere;
    struct Case {
        const char* name;
        bool box;
        float size;  // radius or half extent
        bool offset;
    };
    const Case cases[] = {
        {"small sphere at its origin", false, 0.05f, false},
        {"small sphere above its foot", false, 0.05f, true},
        {"large sphere above its foot", false, 0.5f, true},
        {"large box above its foot", true, 0.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        world.AddPart(Part(Box({50, 0.5f, 50}), {0, -0.5f, 0}, 99));
        const float rest = c.offset ? 0.0f : c.size;
        const World::Handle body = world.AddBody({{{0, rest, 0}}, 0.015f, false, true, 0});
        sphere.radius = c.size;
        world.AddPart(Part(c.box ? Box(glm::vec3(c.size)) : sphere, {0, c.offset ? c.size : 0.0f, 0}, 1, body));
        world.SetBodyFactors(body, glm::vec3(1), glm::vec3(0));
        float slowest = 1e9f, lowest = 1e9f;
        for (int i = 0; i < 150; ++i) {
            world.SetVelocity(body, {0.15f, world.Velocity(body).y, 0});
            world.Step(0.02f);
            if (i < 10) continue;  // settling
            slowest = std::min(slowest, world.Velocity(body).x);
            lowest = std::min(lowest, world.BodyPose(body).position.y);
        }
        EXPECT_GT(slowest, 0.05f) << "never stopped dead";
        EXPECT_GT(lowest, rest - 0.01f * c.size) << "never fell into the floor";
    }
}

TEST(PhysicsWorldTest, AKinematicBodyThatStopsSleepsWithoutSpeed) {
    World world;
    const World::Handle body = world.AddBody({{{0, 0, 0}}, 1.0f, true, true, 0});
    world.AddPart(Part(Box({0.5f, 0.5f, 0.5f}), {0, 0, 0}, 1, body));
    world.Step(0.02f);
    world.SetBodyPose(body, {{0.1f, 0, 0}}, false);  // a sweep
    world.Step(0.02f);
    EXPECT_NEAR(world.Velocity(body).x, 5.0f, 1e-3f);
    EXPECT_TRUE(world.IsAwake(body));
    world.Step(0.02f);
    EXPECT_FALSE(world.IsAwake(body));
    EXPECT_EQ(world.Velocity(body), glm::vec3(0.0f));
    EXPECT_NEAR(world.BodyPose(body).position.x, 0.1f, 1e-6f);
}

}  // namespace
