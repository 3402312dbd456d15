/*
 * Checks the highlight outline of food units and what they are worth. Outline width is a function
 * of a unit's scale, and SetSelectMat swaps between the unit's initial material and an outlined
 * copy that it keeps. Worth comes from the runner's own experience curve.
 */
#include "run/RunSceneFixture.h"

#include "engine/Material.h"

namespace {

TEST_F(RunSceneTest, OutlineWidthThinsWithTheUnitsScale) {
    struct Case {
        float scale, width;
    };
    // The cases fit a straight line from 0.03 down to 0.01 at scale 50, then 0.5 divided by the
    // scale: 25 gives 0.02 and 100 gives 0.005.
    for (const Case& c : {Case{0.0f, 0.03f}, Case{25.0f, 0.02f}, Case{50.0f, 0.01f}, Case{100.0f, 0.005f}, Case{500.0f, 0.001f}}) {
        EXPECT_NEAR(RunUnit::OutlineWidth(c.scale), c.width, 1e-6f) << c.scale;
    }
}

// Each unit keeps one outline of its own, sized to it, however often it is highlighted.
TEST_F(RunSceneTest, AUnitsOutlineIsItsOwnCopyMadeOnce) {
    Food = {{"Apple", {0.0f, 0.2f, 5.0f}}, {"Pear", {1.0f, 0.2f, 5.0f}}};
    LoadRun();
    std::vector<RunUnit*> units = Control()->Map->gameObject()->GetComponentsInChildren<RunUnit>();
    ASSERT_EQ(units.size(), 2u);
    // Scaled before its first highlight, so its copy gets 0.5 / 100 = 0.005 while the other unit,
    // at scale 1, gets about 0.0296.
    units[1]->transform()->set_localScale(glm::vec3(100.0f));
    const auto own = units[0]->InitMat;
    units[0]->SetSelectMat(true);
    const auto first = units[0]->Renderer->sharedMaterial();
    ASSERT_NE(first, own);
    EXPECT_NEAR(first->GetFloat("_Outline"), RunUnit::OutlineWidth(1.0f), 1e-6f);
    units[0]->SetSelectMat(false);
    EXPECT_EQ(units[0]->Renderer->sharedMaterial(), own);
    units[0]->SetSelectMat(true);
    EXPECT_EQ(units[0]->Renderer->sharedMaterial(), first) << "highlighted again, the same copy";
    units[1]->SetSelectMat(true);
    const auto second = units[1]->Renderer->sharedMaterial();
    EXPECT_NE(second, first);
    EXPECT_NEAR(second->GetFloat("_Outline"), 0.005f, 1e-6f);
    EXPECT_NEAR(first->GetFloat("_Outline"), RunUnit::OutlineWidth(1.0f), 1e-6f) << "another unit's outline is not touched";
}

TEST_F(RunSceneTest, RunnerUnitsAreWorthTheRunnersCurve) {
    Food = {{"Apple", {0.0f, 0.2f, 5.0f}, 3}};
    LoadRun();
    RunUnit* unit = Control()->Map->gameObject()->GetComponentInChildren<RunUnit>();
    ASSERT_NE(unit, nullptr);
    EXPECT_FLOAT_EQ(unit->EXP(), static_cast<float>(RunModel()->GetUnitEXP(3)));
}

}  // namespace
