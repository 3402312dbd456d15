/*
 * Covers the parts that give a map life: cars that drive and wrap, the Map3 sky on the game
 * camera, and lights that change colour on a key. The first test calls BaseCar::AxisFor alone; the
 * others build a map or a small object tree and, where time matters, advance it with Steps. A step
 * is 0.02 s, so the expected car positions follow from the number of steps.
 */
#include "UnitFixture.h"

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Rigidbody.h"
#include "game/BaseCar.h"
#include "game/LightBlock.h"
#include "game/Map3.h"
#include "present/CameraControl.h"

namespace {

using nlohmann::json;

TEST(BaseCarAxis, StrictlyBetween80And100DegreesDrivesOnX) {
    // Angles are brought into one turn first: -270 and 450 both equal 90 and give X. 270 lies on
    // the same line but outside the range, so it gives Z.
    const struct {
        float y;
        CarFXType axis;
    } cases[] = {{79, CarFXType::Z},  {80, CarFXType::Z},   {90, CarFXType::X},  {100, CarFXType::Z},
                 {101, CarFXType::Z}, {-270, CarFXType::X}, {450, CarFXType::X}, {270, CarFXType::Z}};
    for (const auto& c : cases) EXPECT_EQ(BaseCar::AxisFor(c.y), c.axis) << c.y;
}

class MapTest : public UnitTest {};

TEST_F(MapTest, CarsTakeTheirAxisFromTheirTurnAndWrapScaledByTheMap) {
    const auto car = [](const char* name, float y, float x, float z) {
        json node = UnitNode(name, "car", 3);
        node["Position"] = {x, 0, z};
        node["Rotation"] = {0, y, 0};
        node["IsStand"] = true;
        node["Kinds"] = {{{"Kind", "BaseCar"}, {"Min", -5}, {"Max", 5}}};
        return node;
    };
    // The Scale of 2 doubles Min and Max to -10 and 10 and moves the car at z 3 to 6. The turns of
    // 80 and 100 send both excluded ends through a real transform.
    BaseMap* map = BuildMap({car("Across", 80, 0, 0), car("Along", 90, 0, 3), car("Edge", 100, 0, 6)}, {{"Scale", 2}});
    auto* across = Unit(map, "Across")->gameObject()->GetComponent<BaseCar>();
    auto* along = Unit(map, "Along")->gameObject()->GetComponent<BaseCar>();
    auto* edge = Unit(map, "Edge")->gameObject()->GetComponent<BaseCar>();
    ASSERT_TRUE(across && along && edge);
    EXPECT_EQ(across->CarFX, CarFXType::Z);
    EXPECT_EQ(across->FX, glm::vec3(0, 0, 1));
    EXPECT_EQ(along->CarFX, CarFXType::X);
    EXPECT_EQ(along->FX, glm::vec3(1, 0, 0));
    EXPECT_EQ(edge->CarFX, CarFXType::Z);
    EXPECT_FLOAT_EQ(along->Speed, 10.0f);
    EXPECT_FLOAT_EQ(along->Min, -10.0f);
    EXPECT_FLOAT_EQ(along->Max, 10.0f);

    // "Along" stands at world x 0 and drives towards -x at 10 per second: it passes -10 after
    // a second and jumps back to 10.
    Steps(50);
    EXPECT_NEAR(along->transform()->position().x, -10.0f, 0.05f);
    // One step covers 0.2. Rounding at -10 decides which of these steps makes the jump, so the
    // tolerance admits 10, 9.8 and 9.6.
    Steps(2);
    EXPECT_NEAR(along->transform()->position().x, 10.0f - 0.2f, 0.25f);
    EXPECT_NEAR(along->transform()->position().z, 6.0f, 1e-4f) << "z is map-scaled and left alone";
}

TEST_F(MapTest, Map3PutsItsSkyOnTheGameCamera) {
    // The rig has to exist before the map is built, since Map3 puts its material on this camera
    // when it is first enabled.
    CameraControl::CreateRig(CameraControl::RigSettings{});
    ASSERT_TRUE(CameraControl::Inst && CameraControl::Inst->Cam);
    BaseMap* map = BuildMap(json::array(), {{"Script", "Map3"}});
    auto* map3 = dynamic_cast<Map3*>(map);
    ASSERT_NE(map3, nullptr);
    EXPECT_EQ(CameraControl::Inst->Cam->skyMaterial, map3->SkyMat);

    // Only the first enabling sets it.
    CameraControl::Inst->Cam->skyMaterial = nullptr;
    map->gameObject()->SetActive(false);
    map->gameObject()->SetActive(true);
    EXPECT_EQ(CameraControl::Inst->Cam->skyMaterial, nullptr);
}

TEST_F(MapTest, LightBlockRecoloursEachChildOnSpace) {
    auto* block = eng::GameObject::Create("Lights")->AddComponent<LightBlock>();
    const auto red = eng::Material::Make("Red", eng::Material::Kind::Lit, eng::Color(1, 0, 0, 1));
    // With a single colour the result is the same however the block picks one.
    block->Colors = {red};
    std::vector<eng::MeshRenderer*> lamps;
    for (int i = 0; i < 3; ++i) {
        auto* cell = eng::GameObject::Create("Cell", block->transform());
        lamps.push_back(eng::GameObject::Create("Lamp", cell->transform())->AddComponent<eng::MeshRenderer>());
    }
    // A step without the key comes first, to show that the change needs it.
    Steps(1);
    for (auto* lamp : lamps) EXPECT_EQ(lamp->sharedMaterial(), nullptr);
    engine->input().KeyDown("space");
    Steps(1);
    for (auto* lamp : lamps) EXPECT_EQ(lamp->sharedMaterial(), red);
}

}  // namespace
