/*
 * Checks what sphere overlaps and rays find, against distances worked out by hand from the shapes.
 * Objects are placed with Make or built directly, then queried through eng::Physics. The overlap,
 * ray and flat mesh tests run no step first, so a query has to see colliders that were only just
 * created. The scale test runs one step after each change of scale.
 */
#include "PhysicsFixture.h"

#include "engine/CapsuleCollider.h"
#include "engine/MeshBuilder.h"
#include "engine/MeshCollider.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <set>

namespace {

constexpr int kUnitLayer = 7;
// One bit per layer: layer 7 is the bit 1 << 7, or 128.
constexpr eng::LayerMask kUnitMask = 1u << kUnitLayer;

using PhysicsQueryTest = PhysicsTest;

// Gathers names into a set, so the order in which a query returns colliders does not matter. A set
// also hides duplicates, which is why the count is compared separately.
std::set<std::string> Names(std::span<eng::Collider* const> found) {
    std::set<std::string> out;
    for (eng::Collider* c : found) out.insert(c->gameObject()->name());
    return out;
}

TEST_F(PhysicsQueryTest, OverlapSphereRespectsRadiusMaskTriggersAndBuffer) {
    // Unit boxes along +x on the unit layer, and two more near the centre: a trigger on the
    // unit layer and a solid on another layer.
    for (int x = 1; x <= 6; ++x) Make("u" + std::to_string(x), {x, 0, 0}, BodyKind::Kinematic, false, kUnitLayer);
    Make("trigger", {0, 0, 2}, BodyKind::None, true, kUnitLayer);
    Make("other", {0, 0, -2}, BodyKind::Dynamic, false, 3);
    Body(eng::GameObject::Find("other"))->set_useGravity(false);

    struct Case {
        const char* name;
        float radius;
        eng::LayerMask mask;
        eng::QueryTriggerInteraction triggers;
        std::size_t buffer;
        std::set<std::string> found;  // empty with a small buffer: only the count is known
        int count;
    };
    using Q = eng::QueryTriggerInteraction;
    // A box is found when its nearest face is within the radius. For 3.6 that includes u4, whose
    // face is at 3.5, and leaves out u5 at 4.5. For 1.6 it includes u2 and the trigger, both at
    // 1.5, but not u3 at 2.5.
    const Case cases[] = {
        {"units within reach, triggers too", 3.6f, kUnitMask, Q::Collide, 8, {"u1", "u2", "u3", "u4", "trigger"}, 5},
        {"without triggers", 3.6f, kUnitMask, Q::Ignore, 8, {"u1", "u2", "u3", "u4"}, 4},
        {"every layer", 3.6f, eng::kAllLayers, Q::Ignore, 8, {"u1", "u2", "u3", "u4", "other"}, 5},
        {"a smaller sphere", 1.6f, kUnitMask, Q::Collide, 8, {"u1", "u2", "trigger"}, 3},
        {"no layer", 3.6f, 0, Q::Collide, 8, {}, 0},
        {"a buffer of two", 10.0f, eng::kAllLayers, Q::Collide, 2, {}, 2},
        {"no buffer", 10.0f, eng::kAllLayers, Q::Collide, 0, {}, 0},
        {"no radius", 0.0f, eng::kAllLayers, Q::Collide, 8, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::array<eng::Collider*, 10> buffer;
        // The buffer's own address cannot be the address of a collider, so it marks slots nobody
        // wrote. It is compared but never dereferenced.
        auto* sentinel = reinterpret_cast<eng::Collider*>(&buffer);
        buffer.fill(sentinel);
        const int n = eng::Physics::OverlapSphereNonAlloc({0, 0, 0}, c.radius, std::span(buffer).first(c.buffer),
                                                          c.mask, c.triggers);
        EXPECT_EQ(n, c.count);
        // The array is longer than the span passed in, so this catches writes past the span's end
        // as well as writes past the returned count.
        EXPECT_TRUE(std::all_of(buffer.begin() + n, buffer.end(), [&](eng::Collider* p) { return p == sentinel; }));
        // With room for two out of eight colliders, which two are returned is left open. In the
        // other cases at most five match, so a buffer of eight holds them all.
        if (c.buffer > 2) {
            EXPECT_EQ(Names(std::span(buffer).first(static_cast<std::size_t>(n))), c.found);
        }
    }
}

TEST_F(PhysicsQueryTest, RaysReportEveryColliderAlongTheirLengthNearestFirst) {
    // Unit boxes on the unit layer at z = 2, 4, 6, 8, one beside the line, one on another layer.
    for (int z = 2; z <= 8; z += 2) Make("z" + std::to_string(z), {0, 0, z}, BodyKind::Kinematic, false, kUnitLayer);
    Make("beside", {3, 0, 4}, BodyKind::None, false, kUnitLayer);
    Make("other", {0, 0, 5}, BodyKind::None, false, 3);

    struct Case {
        const char* name;
        glm::vec3 direction;
        float length;
        eng::LayerMask mask;
        // Name and distance of each expected hit, nearest first.
        std::vector<std::pair<std::string, float>> hits;
    };
    // A box at z is hit on its near face, at z - 0.5. A length of 7 thus reaches z6 at 5.5 and
    // stops before z8 at 7.5. The box beside the line spans x from 2.5 to 3.5, so the ray misses
    // it. Distances are in world units even when the direction is five long, and a zero direction
    // hits nothing.
    const Case cases[] = {
        {"three within seven", {0, 0, 1}, 7.0f, kUnitMask, {{"z2", 1.5f}, {"z4", 3.5f}, {"z6", 5.5f}}},
        {"a long direction is a direction", {0, 0, 5}, 7.0f, kUnitMask, {{"z2", 1.5f}, {"z4", 3.5f}, {"z6", 5.5f}}},
        {"every layer", {0, 0, 1}, 5.0f, eng::kAllLayers, {{"z2", 1.5f}, {"z4", 3.5f}, {"other", 4.5f}}},
        {"unlimited", {0, 0, 1}, eng::Physics::kInfinity, kUnitMask,
         {{"z2", 1.5f}, {"z4", 3.5f}, {"z6", 5.5f}, {"z8", 7.5f}}},
        {"short of the first", {0, 0, 1}, 1.4f, eng::kAllLayers, {}},
        {"the other way", {0, 0, -1}, 100.0f, eng::kAllLayers, {}},
        {"no direction", {0, 0, 0}, 100.0f, eng::kAllLayers, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto hits = eng::Physics::RaycastAll({0, 0, 0}, c.direction, c.length, c.mask);
        // Asserted, because the loop below indexes both lists with the same i.
        ASSERT_EQ(hits.size(), c.hits.size());
        for (std::size_t i = 0; i < hits.size(); ++i) {
            EXPECT_EQ(hits[i].collider->gameObject()->name(), c.hits[i].first);
            EXPECT_NEAR(hits[i].distance, c.hits[i].second, 0.01f);
            // The rays that hit start at the origin and run along +z, so the hit point's z equals
            // the distance, and the face that was hit looks back along -z.
            EXPECT_NEAR(hits[i].point.z, c.hits[i].second, 0.01f);
            EXPECT_NEAR(hits[i].normal.z, -1.0f, 1e-3f);
        }
        eng::RaycastHit first;
        // The single raycast must agree with the list: true exactly when the list has entries, and
        // then with its first one.
        EXPECT_EQ(eng::Physics::Raycast({0, 0, 0}, c.direction, first, c.length, c.mask), !c.hits.empty());
        if (!c.hits.empty()) {
            EXPECT_EQ(first.collider->gameObject()->name(), c.hits.front().first);
            EXPECT_NEAR(first.distance, c.hits.front().second, 0.01f);
        }
    }
    // No mask is passed here. Three units reach z2 alone, as z4 starts at 3.5.
    const auto kinematic = eng::Physics::RaycastAll({0, 0, 0}, {0, 0, 1}, 3.0f);
    ASSERT_EQ(kinematic.size(), 1u);
    EXPECT_EQ(kinematic[0].rigidbody(), Body(eng::GameObject::Find("z2")));
    EXPECT_EQ(kinematic[0].transform(), eng::GameObject::Find("z2")->transform());
}

// Shapes are scaled by the object's world scale: boxes and hulls per axis, spheres by the largest
// axis, capsules along their axis by that axis and across by the larger other one.
TEST_F(PhysicsQueryTest, ShapesFollowTheWorldScaleOfTheirObject) {
    auto* parent = eng::GameObject::Create("parent");
    parent->transform()->set_localScale({2, 2, 2});
    auto* box = eng::GameObject::Create("box", parent->transform());
    box->AddComponent<eng::BoxCollider>()->set_center({0, 0.25f, 0});
    auto* sphere = eng::GameObject::Create("sphere");
    sphere->AddComponent<eng::SphereCollider>();
    auto* capsule = eng::GameObject::Create("capsule");
    auto* cc = capsule->AddComponent<eng::CapsuleCollider>();
    // Direction 0 lays the capsule along x, so the x scale sets its length and the larger of y and
    // z its radius.
    cc->set_direction(0);
    auto* hull = eng::GameObject::Create("hull");
    std::vector<glm::vec3> cube;
    // The three low bits of i pick the signs of x, y and z: i = 5 gives (0.5, -0.5, 0.5).
    for (int i = 0; i < 8; ++i) cube.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    cube.push_back({0, 0, 0});  // inside: not a corner
    hull->AddComponent<eng::MeshCollider>()->SetVertices(cube);
    auto* prop = eng::GameObject::Create("prop");  // the hull of a render mesh (a table top and a leg)
    prop->AddComponent<eng::MeshCollider>()->SetMesh(
        *eng::MeshBuilder().Box({2, 0.2f, 2}).Cylinder(0.1f, 1.0f, glm::vec4(1), glm::translate(glm::mat4(1), {0, -0.6f, 0})).Build());

    struct Case {
        const char* name;
        eng::GameObject* object;
        glm::vec3 scale;
        glm::vec3 from;
        glm::vec3 direction;
        float distance;
    };
    // The box's world scale is (2, 6, 2), its parent's times its own. Its centre rises to 0.25 * 6
    // = 1.5 and its half height is 3, so the top is at 4.5, which is 5.5 below the ray's start.
    // The short capsule's length shrinks to 0.5, less than its diameter of 1, so a sphere of
    // radius 0.5 remains. The prop's leg is 1 long around y = -0.6 and ends at -1.1.
    const Case cases[] = {
        {"a box under a scaled parent, centre scaled too", box, {1, 3, 1}, {0, 10, 0}, {0, -1, 0}, 10.0f - 1.5f - 3.0f},
        {"a box across", box, {1, 3, 1}, {5, 0.5f, 0}, {-1, 0, 0}, 4.0f},
        {"a sphere takes its largest axis", sphere, {1, 3, 0.5f}, {5, 0, 0}, {-1, 0, 0}, 3.5f},
        {"a capsule's length", capsule, {2, 1, 1}, {5, 0, 0}, {-1, 0, 0}, 3.0f},
        {"a capsule's radius", capsule, {1, 1, 3}, {0, 5, 0}, {0, -1, 0}, 3.5f},
        {"a short capsule is a sphere", capsule, {0.25f, 1, 1}, {5, 0, 0}, {-1, 0, 0}, 4.5f},
        {"a hull per axis", hull, {1, 1, 4}, {0, 0, 5}, {0, 0, -1}, 3.0f},
        {"a render mesh's hull", prop, {1, 1, 1}, {0, -5, 0}, {0, 1, 0}, 5.0f - 1.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All five shapes sit at the origin, so any other active one could stop the ray first.
        for (auto* go : {box, sphere, capsule, hull, prop}) go->SetActive(go == c.object);
        c.object->transform()->set_localScale(c.scale);
        // Runs a step between changing the scale and casting the ray.
        Steps(1);
        eng::RaycastHit hit;
        ASSERT_TRUE(eng::Physics::Raycast(c.from, c.direction, hit));
        EXPECT_EQ(hit.collider->gameObject(), c.object);
        EXPECT_NEAR(hit.distance, c.distance, 0.05f);
    }
}

TEST_F(PhysicsQueryTest, AMeshOfTooFewPointsIsTheBoxAroundThem) {
    auto* go = eng::GameObject::Create("flat");
    // The second and fourth points are equal, which leaves three distinct ones, too few for a
    // solid hull.
    go->AddComponent<eng::MeshCollider>()->SetVertices({{-1, 0, -1}, {1, 0, 1}, {1, 0, -1}, {1, 0, 1}});
    EXPECT_TRUE(LogContains("3 distinct vertices make no hull"));
    eng::RaycastHit hit;
    // The box around the points spans -1 to 1 in x and z and is flat in y. From x = 5 the ray
    // meets it at x = 1, after 4 units. At z = 1.5 the next ray passes beside it.
    ASSERT_TRUE(eng::Physics::Raycast({5, 0, 0.5f}, {-1, 0, 0}, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 0.05f);
    EXPECT_FALSE(eng::Physics::Raycast({5, 0, 1.5f}, {-1, 0, 0}));
}

}  // namespace
