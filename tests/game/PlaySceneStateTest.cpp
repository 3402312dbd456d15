/*
 * Compares the two JSON state sections with the live objects they describe, first with no game,
 * then in play, in the boss stage and after the end. Each section is a snapshot, so it has to be
 * fetched again after every change.
 */
#include "game/PlaySceneFixture.h"

#include "game/GameState.h"

namespace {

using PlaySceneStateTest = PlaySceneTest;

TEST_F(PlaySceneStateTest, BothSectionsAreNullWithoutAGame) {
    EXPECT_TRUE(GameStateSection().is_null());
    EXPECT_TRUE(PlayerStateSection().is_null());
}

TEST_F(PlaySceneStateTest, TheSectionsFollowTheGame) {
    MainGameControl* control = StartPlay(0);
    ASSERT_NE(control, nullptr);
    // The slime is not steered during this second, so the eaten count is still 0 while the timer
    // has run.
    Run(1);
    nlohmann::json game = GameStateSection();
    EXPECT_EQ(game["started"], true);
    EXPECT_EQ(game["ended"], false);
    EXPECT_TRUE(game["result"].is_null());
    EXPECT_FLOAT_EQ(game["timer"].get<float>(), Hud()->GameTime);
    EXPECT_EQ(game["bossStage"], false);
    EXPECT_TRUE(game["bossHealth"].is_null());
    EXPECT_EQ(game["mapUnits"], control->Map->AllUnitNum);
    EXPECT_EQ(game["eaten"], 0);

    nlohmann::json player = PlayerStateSection();
    const MainPlayer* slime = Slime();
    EXPECT_EQ(player["SizeLV"], slime->SizeLV);
    EXPECT_FLOAT_EQ(player["MaxEXP"].get<float>(), slime->MaxEXP);
    EXPECT_FLOAT_EQ(player["Scale"].get<float>(), slime->Scale());
    ASSERT_EQ(player["position"].size(), 3u);
    EXPECT_FLOAT_EQ(player["position"][2].get<float>(), slime->Pos().z);

    // Entered directly, without emptying the map first; the boss is still at full health, 1.0, two
    // seconds later.
    control->EnterBoss();
    Run(2);
    game = GameStateSection();
    EXPECT_EQ(game["bossStage"], true);
    EXPECT_FLOAT_EQ(game["bossHealth"].get<float>(), 1.0f);
    control->EndGame(false);
    game = GameStateSection();
    EXPECT_EQ(game["ended"], true);
    // A lost game reports false, which differs from the null reported while the game is undecided.
    EXPECT_EQ(game["result"], false);
}

}  // namespace
