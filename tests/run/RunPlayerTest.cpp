/*
 * Checks what the runner carries into a run and how its level moves: start level and body size
 * from the upgrade, skin parts, and levels lost with experience. The upgrade and the skin are set
 * on the model before LoadRun, because the runner takes them over while the scene loads. Later
 * level changes go through AdjustLV and LessEXP, and losing too much ends the run.
 */
#include "run/RunSceneFixture.h"

#include "engine/ParticleSystem.h"
#include "model/SkinModel.h"

namespace {

// The start level comes from the runner's upgrade and is kept within 1..20.
TEST_F(RunSceneTest, TheRunnerStartsAtItsUpgradesLevelWithinItsRange) {
    const int levels = static_cast<int>(RunModel()->InitLV.Values.size());
    ASSERT_GT(levels, 0);
    // The lowest and highest upgrade steps are enough to try both ends of the clamp.
    for (int lv : {0, levels - 1}) {
        RunModel()->Info->InitLV.Lv = lv;
        LoadRun();
        const int wanted = static_cast<int>(RunModel()->InitLV.Value());
        EXPECT_EQ(Runner()->SizeLV, std::clamp(wanted, 1, RunPlayer::RunMaxLV)) << "item level " << lv;
        Run(0.6);  // the size animation
        // Sizes are indexed from 0, so a runner at level 1 uses GetSize(0).
        EXPECT_NEAR(Runner()->transform()->localScale().x,
                    RunModel()->GetSize(Runner()->SizeLV - 1) * RunPlayer::BodyScale, 1e-4f);
    }
    Runner()->AdjustLV(100, 0);
    EXPECT_EQ(Runner()->SizeLV, RunPlayer::RunMaxLV);
}

TEST_F(RunSceneTest, TheRunnerWearsItsOwnSkinWithFootprintsAndNoWings) {
    const int skins = static_cast<int>(DataContral::ExcleData().m_SkinData.size());
    ASSERT_GE(skins, 2);
    RunModel()->set_CurrentSkinIndex(1);
    LoadRun();
    const std::string name = DataContral::ExcleData().m_SkinData[1].ImageName;
    EXPECT_EQ(Runner()->CurrentSkinName, name);
    ASSERT_TRUE(Runner()->FootprintEffect);
    EXPECT_EQ(Runner()->FootprintEffect->transform()->parent()->gameObject()->name(), name);
    eng::Transform* wings = Runner()->ModelTra->Find("Slm_Wings");
    ASSERT_NE(wings, nullptr);
    for (eng::Transform* wing : wings->children()) {
        if (wing->gameObject()->name() != "Wing_Bone") {
            EXPECT_FALSE(wing->gameObject()->activeSelf()) << wing->gameObject()->name();
        }
    }
    Runner()->OnAttack("Footprint");
    EXPECT_TRUE(Runner()->FootprintEffect->isPlaying());
}

TEST_F(RunSceneTest, ATrapsExperienceLossCanTakeLevelsButNotBelowOne) {
    StartRun();
    Runner()->AdjustLV(2, 0);
    ASSERT_EQ(Runner()->SizeLV, 3);
    // Two bars below: a loss of the level-2 bar and a bit more lands in level 1.
    Runner()->LessEXP(RunModel()->GetPlayerExp(1) + 1.0f);
    EXPECT_EQ(Runner()->SizeLV, 1);
    EXPECT_FALSE(Control()->IsEndGame);
    // 1000 is more than level 1 has left, which ends the run with a false Result.
    Runner()->LessEXP(1000.0f);
    EXPECT_TRUE(Control()->IsEndGame) << "below level 1 the run is lost";
    EXPECT_FALSE(Control()->Result());
}

}  // namespace
