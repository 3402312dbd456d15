/*
 * Samples a spat unit's scale at set moments of its flight, and checks that a lost game rolls the
 * camera before the results open. The Run lengths add up from the call under test, so changing one
 * shifts the later samples.
 */
#include "game/PlaySceneFixture.h"

#include "engine/Camera.h"

namespace {

// Units spat at the boss and the lost game's end.
class BossShootTest : public PlaySceneTest {};

// Spat units grow to 0.007 of the slime's scale across; above 0.4 across they shrink back to 0.4.
TEST_F(BossShootTest, SpatUnitsGrowWithTheSlimeButNoLargerThanFourTenthsAcross) {
    for (float size : {10.0f, 100.0f}) {
        SCOPED_TRACE(size);
        MainGameControl* control = StartPlay(0);
        ASSERT_NE(control, nullptr);
        std::vector<BaseUnit*> food = FoodLeft();
        ASSERT_FALSE(food.empty());
        BaseUnit* unit = food.front();
        // With the map switched off, a slime suddenly grown to 100 cannot swallow the food around
        // it.
        control->Map->gameObject()->SetActive(false);
        Slime()->SetSize(size, false);
        Run(0.5);
        const float bound = unit->BoundBoxSize;
        ASSERT_GT(bound, 0.0f);
        // Dividing by the bounding size makes the result a width: size 10 gives 0.07 across, size
        // 100 gives 0.7, which is above the 0.4 limit.
        const float grown = unit->InitScale.x * size * 0.007f / bound;
        control->ShootUnit(unit);
        EXPECT_TRUE(unit->gameObject()->activeSelf());
        EXPECT_EQ(unit->transform()->parent(), control->UnitPool.get());
        Run(0.26);
        EXPECT_NEAR(unit->transform()->localScale().x, grown, grown * 0.02f);
        Run(0.34);
        const float late = unit->transform()->localScale().x;
        if (size * 0.007f > 0.4f) {
            // At 0.6 s the shrink is still under way, so the width must lie between 0.4 and 95% of
            // 0.7.
            EXPECT_LT(late, grown * 0.95f) << "shrinking";
            EXPECT_GT(late, unit->InitScale.x * 0.4f / bound);
        } else {
            EXPECT_FLOAT_EQ(late, grown);
        }
        Run(0.2);
        EXPECT_FALSE(unit->gameObject()->activeSelf()) << "landed";
    }
}

TEST_F(BossShootTest, ALostGameRollsTheCameraBeforeTheResults) {
    MainGameControl* control = StartPlay(0);
    ASSERT_NE(control, nullptr);
    control->EnterBoss();
    ASSERT_TRUE(RunUntilDone([&] { return control->IsEndGame; }, 10));
    EXPECT_FALSE(control->Result());
    // The two runs bracket the opening of the results between 2.65 s and 2.85 s after the end.
    Run(2.65);
    EXPECT_FALSE((UIRoot::Inst->FindByTypeName("CompletePanel") != nullptr)) << "the hurt reaction and the tilt play first";
    EXPECT_NEAR(CameraControl::Inst->CamTra->eulerAngles().z, 30.0f, 0.5f) << "the camera rolled";
    Run(0.2);
    EXPECT_TRUE((UIRoot::Inst->FindByTypeName("CompletePanel") != nullptr));
}

}  // namespace
