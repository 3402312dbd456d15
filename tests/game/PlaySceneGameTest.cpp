/*
 * Plays the scene with the test map from start to win, then checks how the scene is wired and what
 * happens when its map cannot be found. The steering helper supplies only positions: running
 * frames lets the slime's own bite handler eat, and the growth that follows makes larger units
 * edible on a later pass. The tests poll game state over a limited stretch of game time, because
 * the boss stage, the end of the game and the results screen come some frames after what causes
 * them.
 */
#include "game/PlaySceneFixture.h"

#include "engine/Joystick.h"

namespace {

// A whole game on the test map, played through the scene's own parts: the slime is steered onto
// every unit its level allows (the bite handler does the eating), grows, empties the map, and the
// boss stage follows on its own.
class PlaySceneGameTest : public PlaySceneTest {
public:
    // Puts the slime on each edible unit in turn until none is left or nothing more can be eaten.
    void SteerOntoEverything(double seconds) {
        BasePlayer* p = BaseGameControl::Inst->Player.get();
        // The limit is checked between passes only, so a long pass may overrun it. Each unit
        // visited costs 3 frames, 0.06 s of game time.
        for (double t = 0; t < seconds && !BaseGameControl::Inst->BossStage();) {
            std::vector<BaseUnit*> food = FoodLeft();
            if (food.empty()) break;
            for (BaseUnit* u : food) {
                // The list was taken at the start of the pass, so a unit in it may have been
                // swallowed since, while the slime stood on a neighbour. Size is compared afresh
                // too, so a level gained in mid-pass counts at once.
                if (u->SizeLV > p->SizeLV || !u->gameObject()->activeInHierarchy()) continue;
                glm::vec3 to = u->Pos();
                // Keeping the slime's own height makes this a purely horizontal move, whatever the
                // height of the unit's pivot.
                to.y = p->transform()->position().y;
                p->transform()->set_position(to);
                Frames(3, kFrame);
                t += 3 * kFrame;
            }
            // Runs even when every unit was skipped; without it t would stand still and the loop
            // could spin forever on food that is too big.
            Frames(1, kFrame);
            t += kFrame;
        }
    }
};

TEST_F(PlaySceneGameTest, EatingTheMapEmptyLeadsThroughTheBossStageToAWin) {
    DataContral::CurrentLevel()->Data.TargetSize = 2;  // the test map's units take the slime past it
    MainGameControl* control = StartPlay(0);
    ASSERT_NE(control, nullptr);
    ASSERT_NE(Hud(), nullptr);
    ASSERT_GT(control->Map->AllUnitNum, 0);
    int levelUps = 0;
    EvtDispatcher::AddListener(Events::OnPlayerLevelUp, EvtListener(this, 7, [&](EvtArgs) { ++levelUps; }));

    SteerOntoEverything(60);
    EXPECT_GT(levelUps, 0);
    EXPECT_GT(Slime()->SizeLV, 1);
    EXPECT_EQ(Slime()->EatUnitNum(), control->Map->AllUnitNum) << "everything in the stock";
    // The flag may already be set here, since the steering loop also stops on it; otherwise it has
    // 50 frames to appear.
    ASSERT_TRUE(RunUntilDone([&] { return control->BossStage(); }, 1.0)) << "the emptied map starts the boss stage";
    EXPECT_FLOAT_EQ(Hud()->ExpProgress, 1.0f);

    ASSERT_TRUE(RunUntilDone([&] { return BossHud() != nullptr; }, 2));
    EXPECT_EQ(BossHud()->MaxUnitNum, control->Map->AllUnitNum);
    // Nothing steers the slime during this wait, so the stage has to reach its end unaided within
    // 30 s of game time.
    ASSERT_TRUE(RunUntilDone([&] { return control->IsEndGame; }, 30));
    EXPECT_TRUE(control->Result());
    EXPECT_TRUE(control->Boss->IsDeath);
    Run(3.5);
    EXPECT_TRUE((UIRoot::Inst->FindByTypeName("CompletePanel") != nullptr)) << "the results screen opens";
    EXPECT_EQ(BossHud(), nullptr);
    const AnalyticsEvent* end = LastEvent("levelend");
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(Param(*end, "result"), "true");
}

TEST_F(PlaySceneGameTest, TheSceneHoldsItsPartsWhereTheGameLooksForThem) {
    int started = 0;
    // Has to be set before the load, which is what consumes it: the callback runs once and is
    // empty afterwards.
    GameSupport::SceneStartCB = [&] { ++started; };
    MainGameControl* control = LoadPlay(0);
    EXPECT_EQ(started, 1) << "the scene loader's start action runs once the controller is initialised";
    EXPECT_FALSE(GameSupport::SceneStartCB);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(BaseGameControl::Inst, control);
    ASSERT_NE(control->Player.get(), nullptr);
    EXPECT_EQ(control->Player->gameObject()->name(), "MainPlayer");
    EXPECT_EQ(control->Player->transform()->parent(), control->transform());
    EXPECT_EQ(control->mainPlayer.get(), control->Player.get());
    EXPECT_EQ(control->UnitPool->gameObject()->name(), "Pool");
    EXPECT_NE(control->BossMap.get(), nullptr);
    EXPECT_NE(CameraControl::Inst, nullptr);
    EXPECT_EQ(CameraControl::Inst->Target.get(), control->Player->transform());
    EXPECT_NE(PlayerMoveContral::Inst, nullptr);
    EXPECT_NE(PlayerMoveContral::Inst->joystick.get(), nullptr);
    const glm::vec3 at = control->Player->transform()->position();
    EXPECT_NEAR(at.x, control->Map->PlayerPos.x, 1e-3f);
    EXPECT_NEAR(at.z, control->Map->PlayerPos.z, 1e-3f);
    EXPECT_FALSE(control->IsStartGame);
}

TEST_F(PlaySceneGameTest, AMissingMapIsLoggedAndTheGameGoesOnWithNothingToEat) {
    // Replaces the test map chosen in SetUp, and must do so before StartPlay loads the scene.
    BaseGameControl::MapOverride = "Map/Map_Nowhere";
    MainGameControl* control = StartPlay(0);
    ASSERT_NE(control, nullptr);
    EXPECT_TRUE(LogContains("Map/Map_Nowhere"));
    ASSERT_NE(control->Map.get(), nullptr);
    EXPECT_EQ(control->Map->AllUnitNum, 0);
    EXPECT_TRUE(control->IsStartGame);
    // No check follows: the second of play only has to pass with a map that counts no units.
    Run(1);
}

}  // namespace
