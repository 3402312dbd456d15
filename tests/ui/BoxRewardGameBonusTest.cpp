/*
 * Checks the link between box rewards and the running game, which is the pointer
 * ModelHooks::GameBonus. It is set when the game starts and cleared when the game or its scene
 * ends; in between, GetReward pays through it into the HUD's clock or the slime's temporary
 * attributes.
 */
#include "game/PlaySceneFixture.h"

#include "model/BoxReward.h"
#include "model/IGameBonus.h"
#include "model/ModelHooks.h"

namespace {

// The running main-mode game is what box rewards pay into, from its start until its end.
class BoxRewardGameBonusTest : public PlaySceneTest {
public:
    // Converts the controller to its interface, so that it is compared with the hook as the same
    // pointer type.
    static const IGameBonus* Game(const BaseGameControl* control) { return control; }
};

TEST_F(BoxRewardGameBonusTest, TheGameTakesBonusesFromItsStartUntilItsEndOrItsScenesEnd) {
    MainGameControl* control = LoadPlay(0);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(ModelHooks::GameBonus, nullptr) << "not before the start";
    StartMainGame();
    Frames(1, kFrame);
    EXPECT_EQ(ModelHooks::GameBonus, Game(control));
    control->EndGame(true);
    EXPECT_EQ(ModelHooks::GameBonus, nullptr) << "not after the end";

    control = StartPlay(0);
    ASSERT_EQ(ModelHooks::GameBonus, Game(control));
    // This game is never ended: loading the scene again destroys its controller, and that alone
    // must clear the hook.
    ASSERT_TRUE(engine->LoadSceneNow("Play"));
    Frames(1, kFrame);
    EXPECT_EQ(ModelHooks::GameBonus, nullptr) << "the scene's controller went with its game";
    BoxReward(BoxRewardType::GameTime, 4).GetReward(1);  // nothing left to reach
}

// The amount is multiplied before it is paid: 8 s at multiple 2 adds 16 s, and a speed bonus of
// 0.2 at 2 gives 0.4, so the slime moves at 1.4 times its speed.
TEST_F(BoxRewardGameBonusTest, EachRewardReachesTheHudsClockOrTheSlimesBonusesForThisGame) {
    struct Case {
        BoxReward reward;
        float multiple;
        float seconds;
        float speedBonus;
        float expBonus;
    };
    for (const Case& c : {Case{BoxReward(BoxRewardType::GameTime, 4), 1, 4, 0, 0},
                          Case{BoxReward(BoxRewardType::GameTime, 8), 2, 16, 0, 0},
                          Case{BoxReward(BoxRewardType::Speed, 0.2f), 2, 0, 0.4f, 0},
                          Case{BoxReward(BoxRewardType::EXP, 0.04f), 1, 0, 0, 0.04f}}) {
        SCOPED_TRACE(c.reward.Name() + " x" + std::to_string(c.multiple));
        // A new game for each case keeps the bonuses of the case before from adding up.
        StartPlay(0);
        MainPlayer* slime = Slime();
        ASSERT_NE(slime, nullptr);
        const float seconds = Hud()->GameTime;
        const float speed = slime->MoveSpeed();
        c.reward.GetReward(c.multiple);
        // No frame has run since the clock was read, so the difference is the reward alone.
        EXPECT_FLOAT_EQ(Hud()->GameTime, seconds + c.seconds);
        EXPECT_FLOAT_EQ(slime->TempAttributeValues[AttributeType::AddMoveSpeedScale], c.speedBonus);
        EXPECT_FLOAT_EQ(slime->TempAttributeValues[AttributeType::AddEXPScale], c.expBonus);
        EXPECT_FLOAT_EQ(slime->MoveSpeed(), speed * (1 + c.speedBonus)) << "the slime goes faster";
    }
}

}  // namespace
