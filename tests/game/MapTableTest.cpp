/*
 * Plays the scene on a small map with a floor and a table to pin down when Map1 lets the table
 * fall. SetUp registers the map and sets MapOverride, which has to happen before a test calls
 * StartPlay. The tests then change the slime's level through AdjustLV and read the legs, body and
 * colliders right after it, since the collapse happens within that call.
 */
#include "game/PlaySceneFixture.h"

#include "engine/BoxCollider.h"
#include "engine/Rigidbody.h"
#include "game/Map1.h"
#include "game/MapTemplates.h"

#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// The "Play" scene on a map with a table standing on four legs (five boxes: four legs, the top).
class MapTableTest : public PlaySceneTest {
public:
    void SetUp() override {
        PlaySceneTest::SetUp();
        json table = {{"Name", "Table"},       {"Model", "table"},         {"Position", {3, 0, 3}},
                      {"Body", "Kinematic"},   {"Boxes", json::array()},   {"Collider", "None"},
                      {"Children", {{{"Name", "Table_leg"}, {"Model", "box"}, {"Collider", "None"}}}}};
        // The legs go in first and the top last, an order the test relies on when it reads boxes 0
        // to 3 and box 4. The legs span y 0 to 0.6, the top 0.65 to 0.75.
        for (float x : {-0.4f, 0.4f})
            for (float z : {-0.3f, 0.3f}) table["Boxes"].push_back({{"Center", {x, 0.3f, z}}, {"Size", {0.1, 0.6, 0.1}}});
        table["Boxes"].push_back({{"Center", {0, 0.7f, 0}}, {"Size", {1, 0.1, 0.7}}});
        const json map = {{"Script", "Map1"},
                          {"Decor", {{{"Name", "Floor"}, {"Model", "ground"}, {"Scale", {40, 1, 40}}}, table}},
                          {"Map1", {{"Table", "Table"}, {"Table_leg", "Table/Table_leg"}}}};
        ASSERT_TRUE(MapTemplates::Register(engine->resources(), "Map_Table", map));
        BaseGameControl::MapOverride = "Map/Map_Table";
    }
    // Null when the running map is not a Map1. Meant to be called after StartPlay.
    Map1* Map() const { return dynamic_cast<Map1*>(BaseGameControl::Inst->Map.get()); }
};

TEST_F(MapTableTest, TheTableCollapsesOnceOnTheFirstLevelUpToSevenOrMore) {
    ASSERT_NE(StartPlay(0), nullptr);
    Map1* map = Map();
    ASSERT_NE(map, nullptr);
    eng::GameObject* table = map->Table->gameObject();
    eng::GameObject* legs = map->Table_leg->gameObject();
    auto* body = table->GetComponent<eng::Rigidbody>();
    const auto boxes = table->GetComponentsInChildren<eng::BoxCollider>();
    ASSERT_EQ(boxes.size(), 5u);

    Slime()->AdjustLV(5, 0);  // to 6
    Run(0.1);
    EXPECT_EQ(Slime()->SizeLV, 6);
    EXPECT_TRUE(legs->activeSelf());
    EXPECT_TRUE(body->isKinematic());
    EXPECT_TRUE(boxes[0]->enabled());

    Slime()->AdjustLV(1, 0);  // to 7
    EXPECT_EQ(Slime()->SizeLV, 7);
    EXPECT_FALSE(legs->activeSelf());
    EXPECT_FALSE(body->isKinematic());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(boxes[i]->enabled()) << i;
    EXPECT_TRUE(boxes[4]->enabled()) << "the top stays solid";
    const float startY = table->transform()->position().y;
    Run(0.5);
    EXPECT_LT(table->transform()->position().y, startY - 0.1f) << "it falls";

    // Once: a table put back stays put at later level-ups.
    legs->SetActive(true);
    body->set_isKinematic(true);
    // Level 8 also meets the condition, so a second collapse would hide the legs and free the body
    // again.
    Slime()->AdjustLV(1, 0);
    EXPECT_TRUE(legs->activeSelf());
    EXPECT_TRUE(body->isKinematic());
}

// The slime is never at 7 here, so a comparison with exactly that level would miss the collapse.
TEST_F(MapTableTest, AJumpPastSevenInOneStepCollapsesIt) {
    ASSERT_NE(StartPlay(0), nullptr);
    Slime()->AdjustLV(8, 0);  // 1 to 9 in one change: one level-up event
    EXPECT_FALSE(Map()->Table_leg->gameObject()->activeSelf());
}

}  // namespace
