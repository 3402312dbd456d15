/*
 * Runs a slime into traps on a short track and checks the experience and level it has left and the
 * state of the trap. A test builds its track from object descriptions, sets the runner's level and
 * experience if the starting values do not suit, then advances frames until the slime is past the
 * object or the run has ended. The values checked are those left after the last contact, so the
 * order of objects along z matters.
 */
#include "run/TrackFixture.h"

#include "engine/Collider.h"
#include "engine/Text.h"
#include "run/BoxTrap.h"
#include "run/TowerTrap.h"

namespace {

using Json = nlohmann::json;
using TrapTest = TrackSceneTest;

// Experience, as the run would have it, enough for two hits of 50 without a level lost.
void GiveExperience(RunPlayer* runner, int level, float exp) {
    // AdjustLV takes a change of level, so the wanted level is turned into a difference from the
    // current one.
    runner->AdjustLV(level - runner->SizeLV, exp);
}

TEST_F(TrapTest, ATrapWithBackNumTwoHitsTwiceAndIsHarmlessAfter) {
    StartTrack({Object("Trap", "Spikes", 0, 8, {{"HurtNum", -50}, {"BackNum", 2}})});
    GiveExperience(Runner(), 12, 70);  // the bar of level 12 is 78
    auto* trap = Find<BaseTrap>("Spikes");
    ASSERT_NE(trap, nullptr);

    int knockBacks = 0;  // times the slime started moving backwards
    bool goingBack = false;
    float lastZ = RunnerPos().z;
    // Knock-backs make the slime approach the trap several times; the 8 seconds end the loop if it
    // never gets past z 10.
    for (double t = 0; t < 8 && RunnerPos().z < 10; t += kFrame) {
        Frames(1, kFrame);
        const float z = RunnerPos().z;
        if (z < lastZ - 0.001f && !goingBack) ++knockBacks;
        // Keeping the direction of the last frame counts a knock-back spread over many frames
        // once.
        goingBack = z < lastZ - 0.001f;
        lastZ = z;
    }
    EXPECT_GT(RunnerPos().z, 10.0f) << "the third contact lets the slime through";
    EXPECT_EQ(knockBacks, 2);
    EXPECT_EQ(trap->BackNum, 0);
    EXPECT_FALSE(trap->IsTrap);
    // 70 - 50, then 20 - 50 reaches into level 11's full bar of 72: level 11 with 42.
    EXPECT_EQ(Runner()->SizeLV, 11);
    EXPECT_NEAR(Runner()->CurrentEXP, 42.0f, 0.01f);
}

TEST_F(TrapTest, SpentCratesAndTowersTurnTheirTriggerOffAtTheNextContact) {
    StartTrack({Object("BoxTrap", "Crate", 0, 8, {{"Value", 15}, {"HurtNum", -15}}),
                Object("TowerTrap", "Tower", 0, 40, {{"Value", 20}, {"HurtNum", -20}})});
    GiveExperience(Runner(), 12, 70);
    auto* crate = Find<BoxTrap>("Crate");
    auto* tower = Find<TowerTrap>("Tower");
    ASSERT_TRUE(crate && tower);
    EXPECT_EQ(crate->Num->text(), "15");
    ASSERT_EQ(tower->CubeList.size(), 2u);
    EXPECT_EQ(GameExtension::Find<eng::Text>(tower->CubeList[1].get(), "HP")->text(), "20");

    ASSERT_TRUE(RunPast(10, 6));  // hit once, then through the spent crate
    EXPECT_FALSE(crate->IsTrap);
    EXPECT_FALSE(crate->m_Collider->enabled());
    EXPECT_TRUE(crate->gameObject()->activeSelf());  // still stands there
    // One hit of 15 leaves 70 - 15 = 55; a second from the spent crate would leave 40.
    EXPECT_NEAR(Runner()->CurrentEXP, 55.0f, 0.01f);

    ASSERT_TRUE(RunPast(42, 12));
    EXPECT_FALSE(tower->m_Collider->enabled());
    // The tower takes 20 from the 55 left after the crate, again only once.
    EXPECT_NEAR(Runner()->CurrentEXP, 35.0f, 0.01f);
}

TEST_F(TrapTest, AHitAtLevelOneWithoutExperienceEndsTheRun) {
    // GiveExperience is not called, so the runner keeps its starting level and has nothing to
    // cover the loss of 10.
    StartTrack({Object("Trap", "Spikes", 0, 6, {{"HurtNum", -10}})});
    ASSERT_TRUE(RunUntilDone([&] { return Control()->IsEndGame; }, 4));
    EXPECT_FALSE(Control()->Result());
    EXPECT_FALSE(Control()->BossStage());
}

}  // namespace
