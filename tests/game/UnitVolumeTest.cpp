/*
 * Measures solids of known volume with OBJVolume::GetCalculateVolume and compares the result with
 * plain geometry. Solid makes each sample from one mesh, which is both drawn and used for the
 * collider, and places, scales and turns it. An object that lacks these parts, or a null one, must
 * measure exactly zero.
 */
#include "UnitFixture.h"

#include "engine/MeshBuilder.h"
#include "engine/MeshCollider.h"
#include "game/OBJVolume.h"

namespace {

class UnitVolumeTest : public UnitTest {
public:
    // A live object drawing mesh with the convex hull of it as collider.
    eng::GameObject* Solid(std::shared_ptr<eng::Mesh> mesh, glm::vec3 position, glm::vec3 scale, glm::vec3 euler = {}) {
        auto* go = eng::GameObject::Create("Solid");
        go->transform()->set_position(position);
        go->transform()->set_localScale(scale);
        go->transform()->set_localEulerAngles(euler);
        go->AddComponent<eng::MeshRenderer>()->set_mesh(mesh);
        go->AddComponent<eng::MeshCollider>()->SetMesh(*mesh);
        return go;
    }
};

TEST_F(UnitVolumeTest, BoxesAndSpheresWithinAFewPercent) {
    const float pi = 3.14159265f;
    const struct {
        const char* what;
        std::shared_ptr<eng::Mesh> mesh;
        glm::vec3 scale, euler;
        // Expected volume after scaling. The stretched box has 2 * 0.5 * 3 = 3, and turning it
        // changes nothing. The sphere of radius 0.5 scaled by 2 has radius 1, so 4/3 pi; scaled by
        // 4 it has radius 2 and eight times that.
        float volume;
    } cases[] = {
        {"unit box", eng::MeshBuilder::Primitive(eng::PrimitiveType::Box), glm::vec3(1), {}, 1.0f},
        {"stretched turned box", eng::MeshBuilder::Primitive(eng::PrimitiveType::Box), {2, 0.5f, 3}, {0, 30, 0}, 3.0f},
        // The physics rounds hulls by up to 0.01: a sphere of diameter 1 measures some 6% more,
        // one of diameter 2 some 3%.
        {"sphere", eng::MeshBuilder().Sphere(0.5f, eng::Color(1), glm::mat4(1), 32, 20).Build(), glm::vec3(2), {},
         4.0f / 3.0f * pi},
        {"big sphere", eng::MeshBuilder().Sphere(0.5f, eng::Color(1), glm::mat4(1), 32, 20).Build(), glm::vec3(4), {},
         4.0f / 3.0f * pi * 8.0f},
    };
    float x = 0;
    for (const auto& c : cases) {
        eng::GameObject* go = Solid(c.mesh, {x, 5, 0}, c.scale, c.euler);
        // Earlier samples stay in the scene, so each new one stands 10 units further on; the
        // widest is 4 across, and none overlaps its neighbour.
        x += 10;
        const float v = OBJVolume::GetCalculateVolume(go, 40);
        // The margin is relative: 4% allows 0.04 on the unit box and 0.12 on the stretched one.
        EXPECT_NEAR(v, c.volume, c.volume * 0.04f) << c.what;
    }
    EXPECT_TRUE(LogContains("Volume："));
}

TEST_F(UnitVolumeTest, OtherCollidersOnTheWayDoNotCount) {
    auto box = eng::MeshBuilder::Primitive(eng::PrimitiveType::Box);
    eng::GameObject* measured = Solid(box, {0, 0, 0}, glm::vec3(1));
    // A wall of the same layer around it on every side the rays could come from.
    eng::GameObject* shell = Solid(box, {0, 0, 0}, glm::vec3(3));
    shell->GetComponent<eng::MeshCollider>()->set_isTrigger(true);
    // The wall measures 3 * 3 * 3 = 27, so counting even a small part of it would break the margin
    // of 0.04.
    EXPECT_NEAR(OBJVolume::GetCalculateVolume(measured, 30), 1.0f, 0.04f);
}

TEST_F(UnitVolumeTest, NothingToMeasureIsZero) {
    auto* bare = eng::GameObject::Create("Bare");
    EXPECT_EQ(OBJVolume::GetCalculateVolume(bare), 0.0f);
    EXPECT_EQ(OBJVolume::GetCalculateVolume(nullptr), 0.0f);
    EXPECT_TRUE(LogContains("Bare needs a mesh collider and a mesh"));
}

}  // namespace
