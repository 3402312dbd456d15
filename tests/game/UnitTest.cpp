/*
 * Builds small maps from JSON nodes and checks the units that come out of them. A test describes
 * its objects with UnitNode, turns them into a live map with BuildMap and fetches the unit it
 * wants by name with Unit. Changes of look take two halves: a request on the unit, then
 * FreeUpdatePass, after which Look tells which material is drawn. Registered counts the units
 * known to that scheduler. Effects that go through physics or destruction are read only after
 * Steps has run.
 */
#include "UnitFixture.h"

#include "core/GameLayers.h"
#include "engine/BoxCollider.h"
#include "engine/FixedJoint.h"
#include "engine/MeshCollider.h"
#include "engine/Rigidbody.h"
#include "engine/TrailRenderer.h"
#include "game/LaBaBox.h"
#include "model/LevelModel.h"

namespace {

using nlohmann::json;

TEST_F(UnitTest, WorthIsTheCurrentLevelsUnitExperienceAtItsSizeLevel) {
    const LevelModel* level = DataContral::CurrentLevel();
    ASSERT_NE(level, nullptr);
    BaseMap* map = BuildMap({UnitNode("Exact", "fruit", 3), UnitNode("Higher", "fruit", 4, 2)});
    BaseUnit* exact = Unit(map, "Exact");
    BaseUnit* higher = Unit(map, "Higher");
    // Level 1 plays on map 0: UnitExp_0 is 2, 3, 4, 6 ... by size level.
    EXPECT_EQ(exact->SizeLV, 3);
    // Size levels count from one into that table: level 3 takes the third entry, 4, and level 4
    // takes the fourth, 6.
    EXPECT_FLOAT_EQ(exact->EXP(), 4.0f);
    EXPECT_EQ(higher->SizeLV, 4);
    EXPECT_FLOAT_EQ(higher->EXP(), 6.0f);
    EXPECT_FLOAT_EQ(higher->EXP(), static_cast<float>(level->GetUnitEXP(4)));

    // The worth is fixed when the unit wakes; Init takes a new size level into account.
    higher->SizeLV = 1;
    EXPECT_FLOAT_EQ(higher->EXP(), 6.0f);
    higher->Init();
    EXPECT_FLOAT_EQ(higher->EXP(), 2.0f);
}

TEST_F(UnitTest, CreationTakesRendererMaterialScaleAndEveryCollider) {
    json person = UnitNode("Walker", "person", 3);
    person["Scale"] = {0.9, 0.9, 0.9};
    BaseMap* map = BuildMap({person});
    BaseUnit* unit = Unit(map, "Walker");
    ASSERT_TRUE(unit->Renderer);
    EXPECT_EQ(unit->InitMat->name(), UnitMaterials::kUnit);
    EXPECT_EQ(unit->InitScale, glm::vec3(0.9f));
    // Asserted rather than expected, because reading element 0 of an empty vector would be
    // undefined.
    ASSERT_EQ(unit->Colliders.size(), 1u);
    EXPECT_EQ(unit->Colliders[0].get(), unit->gameObject()->GetComponent<eng::MeshCollider>());
    EXPECT_EQ(unit->gameObject()->layer(), GameLayers::Unit);
}

TEST_F(UnitTest, LooksWaitForTheFreeUpdateAndTheLastChangeWins) {
    BaseUnit* unit = Unit(BuildMap({UnitNode("Cup", "cup", 1)}), "Cup");
    const eng::Material* own = unit->InitMat.get();
    // The outline is looked up by putting "OutLine/" before the name of the unit's own material,
    // so a unit material needs a counterpart under that prefix to be highlighted.
    const auto outline = eng::Material::Find("OutLine/" + unit->InitMat->name());
    const auto seeThrough = eng::Material::Find(DataContral::Config.TransparentMat);
    ASSERT_EQ(outline->kind(), eng::Material::Kind::Outline);
    ASSERT_EQ(seeThrough->kind(), eng::Material::Kind::Transparent);

    unit->SetSelectState(true);
    EXPECT_EQ(Look(unit), own) << "nothing changes before the free update";
    FreeUpdatePass();
    EXPECT_EQ(Look(unit), outline.get());

    unit->Hide();  // behind the slime as well: the later change shows
    FreeUpdatePass();
    EXPECT_EQ(Look(unit), seeThrough.get());
    // Dropping the selection brings back the unit's own material even though Show has not been
    // called: the later request replaces the whole look, it does not peel off one layer.
    unit->SetSelectState(false);
    FreeUpdatePass();
    EXPECT_EQ(Look(unit), own);

    // Both in one pass: the see-through look is applied after the outline.
    unit->Show();
    // This pass works off the Show, so the next one deals only with the two requests made
    // together.
    FreeUpdatePass();
    unit->SetSelectState(true);
    unit->Hide();
    FreeUpdatePass();
    EXPECT_EQ(Look(unit), seeThrough.get());
    EXPECT_EQ(Registered(), 1u) << "a unit registers once, however often its looks change";
}

TEST_F(UnitTest, HighlightedUnitEatenBeforeItsFreeUpdateKeepsItsOwnMaterial) {
    BaseUnit* unit = Unit(BuildMap({UnitNode("Crumb", "crumb", 1)}), "Crumb");
    unit->SetSelectState(true);
    // The highlight is requested but not yet applied when the unit is eaten. After Eat and
    // ResetMat the pass must find nobody registered, or the outline would appear on a unit that is
    // already gone.
    unit->Eat();
    unit->ResetMat();
    FreeUpdatePass();
    EXPECT_EQ(Look(unit), unit->InitMat.get());
    EXPECT_EQ(Registered(), 0u);
    EXPECT_TRUE(unit->HasCB);

    // An eaten unit never registers again.
    unit->Hide();
    FreeUpdatePass();
    EXPECT_EQ(Look(unit), unit->InitMat.get());
    EXPECT_EQ(Registered(), 0u);
}

TEST_F(UnitTest, CloseColliderStopsContactsFreezesTheBodyAndLetsGoOfTheJoint) {
    json glued = UnitNode("Block", "toyblock", 2, 1.05f);
    glued["Joint"] = "Sofa";
    BaseMap* map = BuildMap({UnitNode("Sofa", "sofa", 3), glued});
    // The joint and the moving body are asserted after these steps, so that the checks below start
    // from a block that is really held and not yet frozen.
    Steps(2);
    BaseUnit* block = Unit(map, "Block");
    auto* joint = block->gameObject()->GetComponent<eng::FixedJoint>();
    ASSERT_NE(joint, nullptr);
    ASSERT_TRUE(joint->isHolding());
    auto* body = block->gameObject()->GetComponent<eng::Rigidbody>();
    ASSERT_FALSE(body->isKinematic());

    block->CloseCollider();
    // The joint has let go as soon as CloseCollider returns, while its pointer can still be read;
    // that the component is gone is checked only after the next step.
    EXPECT_FALSE(joint->isHolding());
    EXPECT_TRUE(body->isKinematic());
    for (const auto& c : block->Colliders) EXPECT_FALSE(c->enabled());
    Steps(1);
    EXPECT_EQ(block->gameObject()->GetComponent<eng::FixedJoint>(), nullptr);
    // Gone from queries: nothing on the unit layer answers where it stood.
    eng::Collider* hits[8];
    const int n = eng::Physics::OverlapSphereNonAlloc(block->Pos() + glm::vec3(0, 0.3f, 0), 0.1f, hits, GameLayers::UnitLayer);
    // Other units may answer the probe, so the test rules out the block itself instead of
    // expecting no hits.
    for (int i = 0; i < n; ++i) EXPECT_NE(hits[i]->gameObject(), block->gameObject());
}

TEST_F(UnitTest, TrailScaleAndSlotBoxes) {
    json box = UnitNode("Slot", "slotbox", 1, 2);
    // The Type entry picks the class of the unit; the checks at the end see it both through the
    // cast and through UnitType.
    box["Type"] = "LaBaBox";
    BaseMap* map = BuildMap({UnitNode("Fruit", "fruit", 1), box});
    BaseUnit* fruit = Unit(map, "Fruit");
    fruit->AddTrail(0.5f);
    // A second call must leave a single trail component on the unit. The widths expected below are
    // twice and half of 0.4, the argument given here.
    fruit->AddTrail(0.4f);
    auto* trail = fruit->gameObject()->GetComponent<eng::TrailRenderer>();
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(fruit->gameObject()->GetComponentsInChildren<eng::TrailRenderer>().size(), 1u);
    EXPECT_FLOAT_EQ(trail->startWidth, 0.8f);
    EXPECT_FLOAT_EQ(trail->endWidth, 0.2f);
    EXPECT_FLOAT_EQ(trail->time, 0.1f);
    EXPECT_EQ(trail->sharedMaterial()->name(), DataContral::Config.TrailRendererMat);

    fruit->transform()->set_localScale(glm::vec3(0.1f));
    fruit->ResetScale();
    EXPECT_EQ(fruit->transform()->localScale(), glm::vec3(1));

    BaseUnit* slot = Unit(map, "Slot");
    EXPECT_NE(dynamic_cast<LaBaBox*>(slot), nullptr);
    EXPECT_EQ(slot->UnitType, BaseUnitType::LaBaBox);
}

TEST_F(UnitTest, DestroyedUnitLeavesTheScheduler) {
    BaseMap* map = BuildMap({UnitNode("A", "cup", 1), UnitNode("B", "cup", 1, 2)});
    Unit(map, "A")->SetSelectState(true);
    Unit(map, "B")->Hide();
    // Highlighting and hiding both register a unit, so one request on each of the two gives a
    // count of two.
    EXPECT_EQ(Registered(), 2u);
    eng::GameObject::Destroy(Unit(map, "A")->gameObject());
    Steps(1);
    EXPECT_EQ(Registered(), 1u);
}

}  // namespace

namespace {

TEST_F(UnitTest, AuthoringSwitchesActOnColliderAndBody) {
    BaseMap* map = BuildMap({UnitNode("Chair_1", "chair", 3)});
    BaseUnit* unit = Unit(map, "Chair_1");
    eng::GameObject* go = unit->gameObject();
    // Emptied first, so that the name found afterwards can only have come from GetName reading the
    // object.
    unit->Name.clear();
    unit->GetName();
    EXPECT_EQ(unit->Name, "Chair_1");
    unit->CopyName();
    EXPECT_TRUE(LogContains("CopyName: Chair_1"));

    auto* mesh = go->GetComponent<eng::MeshCollider>();
    // The flag is set first and the Change call carries it over to the component. IsStand below
    // works the same way, with the body in place of the collider.
    unit->IsCollision = false;
    unit->ChangeIsCollision();
    EXPECT_TRUE(mesh->isTrigger());
    unit->IsStand = true;
    unit->ChangeIsStand();
    EXPECT_TRUE(go->GetComponent<eng::Rigidbody>()->isKinematic());

    // Custom: boxes give way to a disabled mesh collider; nothing happens while it is enabled.
    auto* box = go->AddComponent<eng::BoxCollider>();
    unit->Custom();
    EXPECT_TRUE(box->enabled());
    mesh->set_enabled(false);
    unit->Custom();
    EXPECT_TRUE(mesh->enabled());
    EXPECT_FALSE(box->enabled());

    json hidden = UnitNode("Gone", "cup", 1, 3);
    // An inactive node still belongs to the map, and ChackHideNum finds it: one of the two units
    // here.
    hidden["Active"] = false;
    BaseMap* other = BuildMap({hidden, UnitNode("Here", "cup", 1, 5)});
    EXPECT_EQ(other->ChackHideNum(), 1);
    EXPECT_TRUE(LogContains("HideUnitNum:1"));
}

}  // namespace
