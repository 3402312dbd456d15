/*
 * Checks that a map node listing "PersonUnit" among its Kinds becomes an object with a PersonUnit
 * component, both in a map built here and in a shipped one. SetUp registers the kind before a test
 * builds its map, and ExpectPerson then inspects the finished object.
 */
#include "UnitFixture.h"

#include "engine/Rigidbody.h"
#include "game/PersonUnit.h"

namespace {

class WanderMapTest : public UnitTest {
public:
    void SetUp() override {
        UnitTest::SetUp();
        PersonUnit::RegisterMapKind();
    }
    static void ExpectPerson(eng::GameObject* go, int sizeLV) {
        // A failing ASSERT leaves only this helper; the test that called it carries on.
        ASSERT_NE(go, nullptr);
        auto* person = go->GetComponent<PersonUnit>();
        ASSERT_NE(person, nullptr) << go->name();
        EXPECT_EQ(person->TargetLV, sizeLV);
        EXPECT_EQ(person->State, UnitState::Idle);  // no game running: nobody to wake it
        EXPECT_TRUE(go->GetComponent<eng::Rigidbody>()->isKinematic());
        eng::Transform* model = person->ModelTra.get();
        ASSERT_NE(model, nullptr);
        ASSERT_EQ(model->childCount(), 1 + PersonUnit::kLookCount);
        int active = 0;
        for (int i = 0; i < model->childCount(); ++i) active += model->GetChild(i)->gameObject()->activeSelf();
        EXPECT_TRUE(model->GetChild(0)->gameObject()->activeSelf());
        // Child 0 is shared by the looks and stays on, and one look is shown with it, which makes
        // two.
        EXPECT_EQ(active, 2);
    }
};

TEST_F(WanderMapTest, TheKindMakesAMapUnitAPerson) {
    nlohmann::json walker = UnitNode("Walker", "person", 3, 2);
    walker["Kinds"] = {"PersonUnit"};
    BaseMap* map = BuildMap({walker, UnitNode("Cup", "cup", 1, -2)});
    Steps(5);
    ExpectPerson(map->transform()->Find("Walker")->gameObject(), 3);
    EXPECT_EQ(Unit(map, "Cup")->gameObject()->GetComponent<PersonUnit>(), nullptr);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(WanderMapTest, TheShippedTestMapHasAPerson) {
    engine->resources().SetRoot(SLIME_RESOURCE_DIR);
    // The folder's maps are registered first, so that the path below can be instantiated.
    ASSERT_GE(MapTemplates::RegisterFolder(engine->resources()), 1);
    eng::GameObject* copy = engine->resources().Instantiate("Map/Map_Test");
    ASSERT_NE(copy, nullptr);
    Steps(1);
    ExpectPerson(copy->transform()->Find("Person_01")->gameObject(), 3);
}

}  // namespace
