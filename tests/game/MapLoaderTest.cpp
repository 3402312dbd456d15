/*
 * Tests the path from map JSON to live maps: validation, registration as "Map/..." templates,
 * building units with their kinds, and the baking of masses and bounds. Small maps made in the
 * tests go through BuildMap, Validate or MapBaker, while folder tests point the engine's resource
 * root at a directory and call RegisterFolder before Instantiate. The shipped maps are then
 * checked against the game's own level and experience tables, through helpers that turn table rows
 * and model bounds into expected levels. A last fixture plays the kitchen map to see its table
 * collapse.
 */
#include "UnitFixture.h"
#include "game/PlaySceneFixture.h"

#include "MapBaker.h"
#include "engine/BoxCollider.h"
#include "engine/MeshCollider.h"
#include "engine/MeshRenderer.h"
#include "engine/ParticleSystem.h"
#include "engine/Rigidbody.h"
#include "game/Map.h"
#include "game/Map1.h"
#include "game/Map3.h"
#include "game/SlimeTemplate.h"
#include "model/LevelModel.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace {

using nlohmann::json;

// A kind that notes what it was handed.
struct KindSeen {
    // Filled while the unit is being built. The flags start false, so a kind that runs before a
    // component exists, or does not run, fails the test.
    std::string unit, field;
    bool hadUnit = false, hadBody = false, hadCollider = false;
};

class MapLoaderTest : public UnitTest {
public:
    void TearDown() override {
        // Tests that don't call WriteMaps leave dir empty and have nothing to remove.
        if (!dir.empty()) std::filesystem::remove_all(dir);
        UnitTest::TearDown();
    }
    // A fresh resource root with the given files under Maps/.
    void WriteMaps(const std::vector<std::pair<std::string, std::string>>& files) {
        // The process id and the test name keep tests that run at the same time out of each
        // other's directories; a leftover with the same name is cleared first.
        dir = std::filesystem::temp_directory_path() /
              ("maploader-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "Maps");
        // Each temporary stream closes at the end of its statement, so the text is written out
        // before RegisterFolder reads it.
        for (const auto& [name, text] : files) std::ofstream(dir / "Maps" / name) << text;
        engine->resources().SetRoot(dir);
    }
    std::filesystem::path dir;
};

TEST_F(MapLoaderTest, UnitsGetModelColliderBodyAndTheirKinds) {
    KindSeen seen;
    MapTemplates::RegisterKind("Recorder", [&seen](eng::GameObject& go, const json& node) {
        seen.unit = go.name();
        seen.field = node.value("Field", "");
        seen.hadUnit = go.GetComponent<BaseUnit>() != nullptr;
        seen.hadBody = go.GetComponent<eng::Rigidbody>() != nullptr;
        seen.hadCollider = go.GetComponent<eng::MeshCollider>() != nullptr;
    });
    json walker = UnitNode("Walker", "person", 3, 2);
    // A kind may be an object with its own fields or a bare name. The unknown name must only log
    // an error: the map is still built and the first kind still runs.
    walker["Kinds"] = {{{"Kind", "Recorder"}, {"Field", "x"}}, "Unregistered"};
    walker["Markers"] = {{{"Name", "Guide"}, {"Position", {0, 2, 0}}}};
    walker["IsStand"] = true;
    json trigger = UnitNode("Crumb", "crumb", 1);
    // IsCollision false should give a trigger collider on a dynamic body, while the walker's
    // IsStand gives a kinematic one.
    trigger["IsCollision"] = false;
    trigger["Mass"] = 12.5;
    json odd = UnitNode("Odd", "no_such_model", 2, 4);

    BaseMap* map = BuildMap({walker, trigger, odd}, {{"PlayerPos", {1, 0.05, 2}}, {"AllUnitNum", 3}});
    EXPECT_EQ(map->PlayerPos, glm::vec3(1, 0.05f, 2));
    EXPECT_EQ(map->AllUnitNum, 3);
    EXPECT_NE(map->gameObject()->GetComponent<Map>(), nullptr);

    EXPECT_EQ(seen.unit, "Walker");
    EXPECT_EQ(seen.field, "x");
    EXPECT_TRUE(seen.hadUnit && seen.hadBody && seen.hadCollider);
    EXPECT_TRUE(ErrorContains("map Map_Fixture unit Walker: no kind 'Unregistered'"));

    BaseUnit* person = Unit(map, "Walker");
    EXPECT_EQ(person->transform()->GetChild(0)->gameObject()->name(), "Guide") << "markers are first children";
    eng::Transform* model = person->transform()->Find("Model");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->childCount(), 5);
    EXPECT_TRUE(person->gameObject()->GetComponent<eng::Rigidbody>()->isKinematic());

    BaseUnit* crumb = Unit(map, "Crumb");
    EXPECT_TRUE(crumb->gameObject()->GetComponent<eng::MeshCollider>()->isTrigger());
    EXPECT_FALSE(crumb->gameObject()->GetComponent<eng::Rigidbody>()->isKinematic());
    EXPECT_FLOAT_EQ(crumb->gameObject()->GetComponent<eng::Rigidbody>()->mass(), 12.5f);

    // An unknown model is a plain box, logged with map and unit; the unit still works.
    EXPECT_TRUE(ErrorContains("map Map_Fixture unit Odd: no model 'no_such_model'"));
    BaseUnit* box = Unit(map, "Odd");
    ASSERT_TRUE(box->Renderer);
    // Equality here needs Build to hand out the same mesh each time it is asked for the same model
    // name.
    EXPECT_EQ(box->Renderer->mesh(), UnitModels::Build("box", *eng::GameObject::Create("probe")));
    // Size level 2 gives 3 experience, so the fallback model leaves the unit's own data intact.
    EXPECT_FLOAT_EQ(box->EXP(), 3.0f);
}

TEST_F(MapLoaderTest, ScriptsAndTheirSetPieces) {
    json table = {{"Name", "Table"}, {"Model", "table"}, {"Body", "Kinematic"},
                  {"Boxes", json::array()}, {"Children", {{{"Name", "Table_leg"}, {"Model", "box"}, {"Collider", "None"}}}}};
    for (int i = 0; i < 5; ++i) table["Boxes"].push_back({{"Center", {0, i, 0}}, {"Size", {1, 1, 1}}});
    // The Map1 section names its set pieces by path from the map's root, so the leg is
    // "Table/Table_leg" and not just its own name.
    BaseMap* map = BuildMap(json::array(), {{"Script", "Map1"}, {"Decor", {table}},
                                            {"Map1", {{"Table", "Table"}, {"Table_leg", "Table/Table_leg"}}}});
    auto* map1 = dynamic_cast<Map1*>(map);
    ASSERT_NE(map1, nullptr);
    EXPECT_EQ(map1->Table->gameObject()->name(), "Table");
    EXPECT_EQ(map1->Table_leg->gameObject()->name(), "Table_leg");

    // Map3 plays the effects of its active decor, found while the map is still being built.
    const json leaves = {{"Name", "Leaves"}, {"Model", "fx_leaves"}, {"Collider", "None"}};
    // Active false has to keep this effect out of ParticleSystems, which is why one entry is
    // expected below and not two.
    const json off = {{"Name", "Sparkles"}, {"Model", "fx_sparkles"}, {"Collider", "None"}, {"Active", false}};
    BaseMap* sky = BuildMap(json::array(), {{"Script", "Map3"}, {"Decor", {leaves, off}},
                                            {"Map3", {{"SkyTop", {0, 0, 1}}, {"SkyBottom", {1, 1, 1}}}}});
    auto* map3 = dynamic_cast<Map3*>(sky);
    ASSERT_NE(map3, nullptr);
    ASSERT_NE(map3->SkyMat, nullptr);
    // The three numbers of SkyTop become a colour with alpha 1.
    EXPECT_EQ(map3->SkyMat->GetColor("_TopColor"), eng::Color(0, 0, 1, 1));
    ASSERT_EQ(map3->ParticleSystems.size(), 1u);
    EXPECT_EQ(map3->ParticleSystems[0]->gameObject()->name(), "Leaves");
    EXPECT_TRUE(map3->ParticleSystems[0]->isPlaying());
}

TEST_F(MapLoaderTest, InvalidMapsNameWhatIsWrong) {
    struct Case {
        json map;
        std::string error;
    };
    // Validate returns one message and it is compared whole, so the wording and the unit or decor
    // name are part of what is tested. A unit without a name is told by its index, as in "unit
    // #0".
    const std::vector<Case> cases = {
        {json::array(), "a map is a JSON object"},
        {{{"Script", "Map9"}}, "Script is not BaseMap, Map1 or Map3"},
        {{{"Units", {{{"Name", "Cup"}, {"Model", "cup"}, {"SizeLV", 0}}}}}, "unit Cup: SizeLV is not a whole number from 1"},
        {{{"Units", {{{"Name", "Cup"}, {"Model", "cup"}, {"Position", {1, 2}}}}}}, "unit Cup: Position is not three numbers"},
        {{{"Units", {{{"Name", "Cup"}, {"Model", "cup"}, {"Type", "Gold"}}}}}, "unit Cup: Type is neither Food nor LaBaBox"},
        {{{"Units", {{{"Name", "Cup"}, {"Model", "cup"}, {"Joint", "Saucer"}}}}}, "unit Cup: Joint names no unit of the map ('Saucer')"},
        {{{"Units", {{{"Name", "Cup"}, {"Model", "cup"}, {"Joint", "Cup"}}}}}, "unit Cup: Joint names the unit itself"},
        {{{"Units", {{{"Name", "Cup"}, {"Model", "cup"}}, {{"Name", "Cup"}, {"Model", "fruit"}}}}}, "unit Cup: two units have this name"},
        {{{"Units", {{{"Model", "cup"}}}}}, "unit #0 needs a string Name"},
        {{{"Units", {{{"Name", "Car"}, {"Model", "car"}, {"Kinds", {{{"Kind", "BaseCar"}, {"Min", "far"}}}}}}}},
         "unit Car: BaseCar Min is not a number"},
        {{{"Decor", {{{"Name", "Floor"}, {"Model", "ground"}, {"Body", true}}}}}, "decor Floor: Body is neither Kinematic nor Dynamic"},
        {{{"Decor", {{{"Name", "Floor"}, {"Model", "ground"}, {"Collider", "Sphere"}}}}}, "decor Floor: Collider is not Box, Mesh or None"},
    };
    for (const auto& c : cases) EXPECT_EQ(MapTemplates::Validate(c.map), c.error) << c.map.dump();
    // cases[2] is the map with SizeLV 0, so a case inserted above it would break the log check
    // below. Register refuses the map and leaves no template behind.
    EXPECT_FALSE(MapTemplates::Register(engine->resources(), "Broken", cases[2].map));
    EXPECT_FALSE(engine->resources().HasTemplate("Map/Broken"));
    EXPECT_TRUE(ErrorContains("map Broken: unit Cup: SizeLV"));
}

TEST_F(MapLoaderTest, FolderRegistersReadableMapsAndLogsTheOthersWithTheirPath) {
    // One file per outcome: a valid map, JSON that breaks off, well-formed JSON with a number as
    // Model, and a text file that is no map. Only the first is registered, so the result is 1.
    WriteMaps({{"Map_Good.json", R"({"Units": [{"Name": "Cup", "Model": "cup"}]})"},
               {"Map_Torn.json", R"({"Units": [{"Name": "Cup", )"},
               {"Map_Wrong.json", R"({"Units": [{"Name": "Cup", "Model": 5}]})"},
               {"notes.txt", "not a map"}});
    EXPECT_EQ(MapTemplates::RegisterFolder(engine->resources()), 1);
    EXPECT_TRUE(engine->resources().HasTemplate("Map/Map_Good"));
    EXPECT_FALSE(engine->resources().HasTemplate("Map/Map_Torn"));
    EXPECT_FALSE(engine->resources().HasTemplate("Map/Map_Wrong"));
    // The two failures read differently: a syntax error says the file is not valid JSON, while a
    // broken rule puts the validation message after the path.
    EXPECT_TRUE(ErrorContains((dir / "Maps" / "Map_Torn.json").string() + " is not valid JSON"));
    EXPECT_TRUE(ErrorContains((dir / "Maps" / "Map_Wrong.json").string() + ": unit Cup: Model is not a string"));

    // Copies of the template are live maps with live units.
    eng::GameObject* copy = engine->resources().Instantiate("Map/Map_Good");
    ASSERT_NE(copy, nullptr);
    BaseUnit* cup = Unit(copy->GetComponent<BaseMap>(), "Cup");
    ASSERT_NE(cup, nullptr);
    // The node gives no SizeLV, yet the unit has a working experience value of 2.
    EXPECT_FLOAT_EQ(cup->EXP(), 2.0f);
    EXPECT_EQ(cup->InitMat->name(), UnitMaterials::kUnit);
}

TEST_F(MapLoaderTest, BakerCountsActiveFoodAndMeasuresBounds) {
    json slot = UnitNode("Slot", "slotbox", 1, 3);
    slot["Type"] = "LaBaBox";
    json hidden = UnitNode("Hidden", "cup", 1, 6);
    hidden["Active"] = false;
    // Twice the size on each axis means eight times the volume, which the mass checks below build
    // on.
    json big = UnitNode("Big", "box", 2, -3);
    big["Scale"] = {2, 2, 2};
    json rotated = UnitNode("Turned", "box", 2, -6);
    rotated["Rotation"] = {0, 45, 0};
    const json map = {{"Units", {UnitNode("Cup", "cup", 1), slot, hidden, big, rotated}}};

    std::string error;
    // The second argument is the highest size level allowed: with 3 in its place, the level 4 sofa
    // further down is refused.
    const auto baked = MapBaker(20, 19).Bake(map, "Map_Bake", &error);
    ASSERT_TRUE(baked) << error;
    EXPECT_EQ((*baked)["AllUnitNum"], 3) << "the cup, the big box and the turned box: no slot box, no hidden unit";
    // Returns a copy of the baked node, or a null value when no unit has the name; get<float> then
    // throws and the test fails.
    const auto unit = [&](const char* name) {
        for (const json& u : (*baked)["Units"]) {
            if (u["Name"] == name) return u;
        }
        return json();
    };
    // The diagonal of the local bounds times the world scale: a unit cube is sqrt(3) across.
    EXPECT_NEAR(unit("Big")["BoundBoxSize"].get<float>(), 2.0f * std::sqrt(3.0f), 1e-4f);
    // The turn must not count: a world-aligned box round a unit cube turned by 45 degrees would
    // measure sqrt(5), about 2.24, instead of 1.73.
    EXPECT_NEAR(unit("Turned")["BoundBoxSize"].get<float>(), std::sqrt(3.0f), 1e-4f);
    // A volume of 8 times 10000 gives 80000, and 5 percent of that, 4000, is allowed for the
    // sampling of the hull.
    EXPECT_NEAR(unit("Big")["Mass"].get<float>(), 8.0f * 10000.0f, 8.0f * 10000.0f * 0.05f);
    // Being left out of AllUnitNum does not exempt the hidden unit from getting a mass.
    EXPECT_GT(unit("Hidden")["Mass"].get<float>(), 0.0f);
    // A model's hull is sampled once; the same model at another scale weighs by its volume.
    EXPECT_FLOAT_EQ(unit("Turned")["Mass"].get<float>(), unit("Big")["Mass"].get<float>() / 8.0f);

    // A failed bake returns nothing and puts the validation message, with the map's name in front,
    // into error.
    const auto broken = MapBaker(20, 19).Bake({{"Units", {{{"Name", "Cup"}}}}}, "Map_Bad", &error);
    EXPECT_FALSE(broken);
    EXPECT_EQ(error, "map Map_Bad: unit Cup: Model is not a string");
    // Size levels beyond the top one of the tables are refused with the allowed range.
    EXPECT_FALSE(MapBaker(20, 3).Bake({{"Units", {UnitNode("Cup", "cup", 1), UnitNode("Sofa", "sofa", 4)}}}, "Map_Big", &error));
    EXPECT_EQ(error, "map Map_Big unit Sofa: SizeLV 4 is outside 1..3");
}

// What each shipped map must hold. Generated maps also follow the size rules of the kit: a unit's
// level comes from its footprint, and its levels run from 1 to what a game there can reach.
struct ShippedMap {
    const char* name;
    int mapId;  // its experience curve; -1 the tutorial's
    bool generated;
    const char* script;
    // slotBoxes is an exact count; minUnits and maxUnits are inclusive bounds on the food units
    // alone.
    int slotBoxes, minUnits, maxUnits;
    float widthShare;  // a unit's footprint below this share of a slime of its level's width
};

// Curves of a map (mapId -1: the tutorial's) by size level.
MapData::Curves CurveAt(int mapId, int lv) {
    // Level 1 is row 0. A level below 1 or past the table makes at() throw rather than read
    // outside it.
    const MapData& row = DataContral::ExcleData().m_MapData.at(static_cast<std::size_t>(lv - 1));
    return mapId < 0 ? row.Tutorial() : *row.ForMap(mapId);
}

// The highest size level a game on the map reaches: its highest target + 2, or the highest
// starting level (upgrades, then +2 from skins) + 2; the tutorial holds levels 1 to 3.
int ReachableTop(int mapId) {
    if (mapId < 0) return 3;
    int top = 1;
    // With a highest target of 12.5 and a MaxLV1 of 6 the candidates are 13 + 2 = 15 and 1 + 6 + 2
    // + 2 = 11, so the top is 15 before the cap.
    for (const LevelData& level : DataContral::ExcleData().m_LevelData) {
        if (level.MapID == mapId)
            top = std::max({top, static_cast<int>(std::ceil(level.TargetSize)) + 2, 1 + level.MaxLV1 + 2 + 2});
    }
    // The cap is one below the number of rows: a table of 20 rows allows at most level 19.
    return std::min(top, static_cast<int>(DataContral::ExcleData().m_MapData.size()) - 1);
}

// Experience from size 1 to the map's highest target (the tutorial: the first level's target).
double NeededExp(int mapId) {
    float target = 0;
    for (const LevelData& level : DataContral::ExcleData().m_LevelData) {
        if (mapId < 0 ? level.ID == 1 : level.MapID == mapId) target = std::max(target, level.TargetSize);
    }
    double sum = 0;
    // Each Exp is what it takes to leave that level, so the target level's own row is not added. A
    // target of 7.5 is cut to 7 and sums levels 1 to 6.
    for (int lv = 1; lv < static_cast<int>(target); ++lv) sum += CurveAt(mapId, lv).Exp;
    return sum;
}

// The widest horizontal side of the unit's model in world units: a person's model is its child
// "Model"; a marker (the tutorial's arrows) is not part of it.
float Footprint(const BaseUnit* unit) {
    const eng::Transform* model = unit->transform()->Find("Model");
    const GameExtension::Bounds b = model ? GameExtension::GetLocalBounds_Prefab(model->gameObject(), true)
                                          : GameExtension::GetLocalBounds_Prefab(unit->gameObject(), false);
    // The bounds are local, so the world scale is applied here. Its x stands for both horizontal
    // axes, which holds for evenly scaled models.
    return std::max(b.size.x, b.size.z) * (model ? model : unit->transform())->lossyScale().x;
}

// Inverts a ladder in which each level is 1.29 times as wide as the one before, starting from
// 0.065 at level 1. A footprint of 0.3 gives 1 + ln(4.615) / ln(1.29), about 7.01, so level 7.
// Rounding picks the nearest level on the logarithmic scale, and the clamp holds the result to
// 1..19.
int LevelOfFootprint(float footprint) {
    const double lv = 1.0 + std::log(footprint / 0.065) / std::log(1.29);
    return std::clamp(static_cast<int>(std::lround(lv)), 1, 19);
}

// Instantiates each listed map from the real resource directory, gathers level counts and
// experience in one pass over its units, and then judges the totals. The traces add the map and
// unit names to a failure, without which a failed check inside the nested loops could not be
// placed.
TEST_F(MapLoaderTest, ShippedMapsKeepTheContentRules) {
    const std::vector<ShippedMap> maps = {
        {"Map_Test", 0, false, "BaseMap", 1, 40, 60, 1.0f},
        {"Map_0", 0, true, "Map1", 1, 400, 2000, 0.9f},
        {"Map_1", 1, true, "BaseMap", 1, 400, 2000, 0.9f},
        {"Map_2", 2, true, "Map3", 1, 400, 2000, 0.9f},
        {"Map_3", 3, true, "BaseMap", 1, 400, 2000, 0.9f},
        {"Map_4", 4, true, "BaseMap", 1, 400, 2000, 0.9f},
        {"Map_Tutorial", -1, true, "BaseMap", 0, 40, 80, 0.9f},
    };
    engine->resources().SetRoot(SLIME_RESOURCE_DIR);
    // The folder may hold more maps than the list, so the count is only a lower bound.
    ASSERT_GE(MapTemplates::RegisterFolder(engine->resources()), static_cast<int>(maps.size()));
    for (const ShippedMap& shipped : maps) {
        SCOPED_TRACE(shipped.name);
        eng::GameObject* copy = engine->resources().Instantiate(std::string("Map/") + shipped.name);
        ASSERT_NE(copy, nullptr);
        auto* map = copy->GetComponent<BaseMap>();
        ASSERT_NE(map, nullptr);
        const std::string script = dynamic_cast<Map1*>(map) ? "Map1" : dynamic_cast<Map3*>(map) ? "Map3" : "BaseMap";
        EXPECT_EQ(script, shipped.script);
        if (auto* map1 = dynamic_cast<Map1*>(map)) {
            ASSERT_TRUE(map1->Table && map1->Table_leg);
            const auto& parts = map1->Table->gameObject()->components();
            EXPECT_GE(std::count_if(parts.begin(), parts.end(), [](const auto& c) { return dynamic_cast<eng::BoxCollider*>(c.get()); }), 5)
                << "four legs and the top";
            EXPECT_TRUE(map1->Table_leg->IsChildOf(map1->Table.get()));
        }
        if (auto* map3 = dynamic_cast<Map3*>(map)) { EXPECT_FALSE(map3->ParticleSystems.empty()); }

        const eng::Transform* wall = copy->transform()->Find("Wall_E");
        ASSERT_NE(wall, nullptr);
        // The inner face of the east wall: a centre at x 5 with a width of 0.2 gives 4.9. The same
        // distance is applied to all four sides below, which takes a square room centred on the
        // origin.
        const float inside = wall->position().x - 0.5f * wall->lossyScale().x;
        const int top = shipped.generated ? ReachableTop(shipped.mapId) : 3;
        // Ordered by level, so begin() and rbegin() give the lowest and highest levels in use.
        std::map<int, int> perLevel;
        int food = 0, slots = 0;
        double exp = 0;
        for (BaseUnit* unit : copy->GetComponentsInChildren<BaseUnit>()) {
            SCOPED_TRACE(unit->Name);
            (unit->UnitType == BaseUnitType::LaBaBox ? slots : food) += 1;
            // Slot boxes add neither to the level counts nor to the experience, so one of them
            // cannot stand in for a missing food level.
            if (unit->UnitType == BaseUnitType::Food) {
                ++perLevel[unit->SizeLV];
                exp += CurveAt(shipped.mapId, unit->SizeLV).UnitExp;
            }
            EXPECT_GT(unit->BoundBoxSize, 0.0f) << "baked";
            const float mass = unit->gameObject()->GetComponent<eng::Rigidbody>()->mass();
            EXPECT_TRUE(mass > 0.0f && mass != 1.0f) << "baked, not left at a body's default mass";
            // Narrower than a slime of its level, and of the level its size gives.
            const float footprint = Footprint(unit);
            // A slime's width is twice BodyRadius times the Scale of its level; a share of 0.9
            // keeps a tenth of that width as margin.
            EXPECT_LT(footprint, shipped.widthShare * 2.0f * SlimeTemplate::BodyRadius * CurveAt(shipped.mapId, unit->SizeLV).Scale);
            if (shipped.generated) { EXPECT_EQ(LevelOfFootprint(footprint), unit->SizeLV) << footprint << " m"; }
            // Away from the start, inside the walls, on the ground (the kitchen table's load on its top), and solid.
            const glm::vec3 p = unit->Pos();
            EXPECT_GT(glm::distance(p, map->PlayerPos), 4.0f * SlimeTemplate::EatRangeRadius) << "out of reach at the start";
            // Half the footprint is added to the larger of the two axis distances, so the unit's
            // edge, not just its centre, has to be inside the walls.
            EXPECT_LT(std::max(std::abs(p.x), std::abs(p.z)) + 0.5f * footprint, inside);
            EXPECT_GT(glm::distance(p, map->PlayerPos), 4.0f * SlimeTemplate::EatRangeRadius) << "out of reach at the start";
            // On the kitchen map a unit above 0.1 has to be within 0.6 of the table's middle on
            // both axes. One lower down, even under the table, takes the ground check instead.
            if (auto* map1 = dynamic_cast<Map1*>(map); map1 && p.y > 0.1f) {
                const glm::vec3 table = map1->Table->position();
                EXPECT_LT(std::max(std::abs(p.x - table.x), std::abs(p.z - table.z)), 0.6f) << "on the table top";
            } else {
                EXPECT_NEAR(p.y, 0.0f, 0.03f) << "on the ground";
            }
            if (shipped.generated) { EXPECT_TRUE(unit->IsCollision) << "solid"; }
            // The tutorial's guide arrows: the first child, shown at the start on level 1 only.
            if (shipped.mapId < 0) {
                ASSERT_GT(unit->transform()->childCount(), 0);
                const eng::GameObject* marker = unit->transform()->GetChild(0)->gameObject();
                EXPECT_EQ(marker->name(), "Guide");
                EXPECT_EQ(marker->activeSelf(), unit->SizeLV == 1);
                EXPECT_NE(marker->GetComponent<eng::MeshRenderer>(), nullptr) << "the arrow is drawn";
            }
        }
        // The stored number comes from baking, so a map whose food changed without a new bake
        // fails here.
        EXPECT_EQ(map->AllUnitNum, food);
        EXPECT_EQ(slots, shipped.slotBoxes);
        EXPECT_GE(food, shipped.minUnits);
        EXPECT_LE(food, shipped.maxUnits);
        ASSERT_FALSE(perLevel.empty());
        EXPECT_EQ(perLevel.begin()->first, 1);
        EXPECT_EQ(perLevel.rbegin()->first, top) << "the highest level a game there reaches";
        // The levels start at 1 and end at top, so a count equal to top leaves no room for a gap:
        // with a top of 3, levels 1 and 3 alone would count 2.
        EXPECT_EQ(static_cast<int>(perLevel.size()), top) << "every level in between";
        if (!shipped.generated) continue;
        EXPECT_GE(exp, NeededExp(shipped.mapId)) << "eaten empty, the map takes a slime of size 1 to its highest target";
        // Each level holds at least one level-up of its own size (the tutorial's are all there is).
        for (int lv = 1; shipped.mapId >= 0 && lv < top; ++lv)
            EXPECT_GE(perLevel[lv] * CurveAt(shipped.mapId, lv).UnitExp, CurveAt(shipped.mapId, lv).Exp) << "level " << lv;
        eng::GameObject::Destroy(copy);
    }
}

// The kitchen's table in a game: the dishes on its top stay up, out of reach, until the slime
// grows to the collapse level; then the top and the dishes come down to the floor.
class ShippedKitchenTest : public PlaySceneTest {
public:
    void SetUp() override {
        PlaySceneTest::SetUp();
        // Has to be set before the test calls StartPlay, which brings the scene up on this map.
        BaseGameControl::MapOverride = "Map/Map_0";
    }
};

TEST_F(ShippedKitchenTest, TheTableHoldsItsLoadUntilItCollapsesAndThenBringsItDown) {
    ASSERT_NE(StartPlay(0), nullptr);
    auto* map = dynamic_cast<Map1*>(BaseGameControl::Inst->Map.get());
    ASSERT_TRUE(map && map->Table);
    std::vector<BaseUnit*> load;
    // Height alone picks the load: 0.5 lies between units on the floor and those on the table top.
    // The same units are then followed through both runs.
    for (BaseUnit* unit : map->gameObject()->GetComponentsInChildren<BaseUnit>()) {
        if (unit->Pos().y > 0.5f) load.push_back(unit);
    }
    ASSERT_GE(load.size(), 4u) << "dishes on the table top";
    // Two seconds give an unsupported dish ample time to fall, so staying above 0.7 shows that the
    // top carries it.
    Run(2.0);
    for (const BaseUnit* unit : load) EXPECT_GT(unit->Pos().y, 0.7f) << unit->Name << " stays up while the legs stand";

    // AdjustLV takes a change and not a level, so the difference puts the slime exactly on
    // CollapseLV.
    Slime()->AdjustLV(Map1::CollapseLV - Slime()->SizeLV, 0);
    Run(3.0);
    EXPECT_LT(map->Table->position().y, 0.3f) << "the top is down";
    for (const BaseUnit* unit : load) EXPECT_LT(unit->Pos().y, 0.3f) << unit->Name << " came down within reach";
}

}  // namespace
