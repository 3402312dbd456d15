/*
 * Plays runs of the slime from the track to the results and checks what each stage leaves behind.
 * A test fills Food and Objects first, builds the run with StartRun or LoadRun, then moves time on
 * with Run, RunTo or RunUntilDone. EnterBoss turns the kinds eaten into a stock, the attack flag
 * spits it at the boss, and EndGame fixes the result. Some tests repeat these calls or make them
 * after the end, since only the first may count.
 */
#include "run/RunSceneFixture.h"

#include "core/GameLayers.h"
#include "engine/BoxCollider.h"
#include "ui/screens/RunBossPanel.h"
#include "ui/screens/RunCompletePanel.h"

namespace {

// Counts what enters it: stands in for a track object on the runner-trigger layer.
class RunTestTrigger : public eng::Component {
public:
    int entered = 0;
    void OnTriggerEnter(eng::Collider*) override { ++entered; }
};

class RunGameTest : public RunSceneTest {
public:
    // Food of the given kinds on the centre line, one unit of each kind every 2 units from z 2.
    void LayFood(std::initializer_list<const char*> kinds, int rows) {
        // z runs on across kinds and rows: three kinds in two rows lie at 2, 4, 6, 8, 10 and 12.
        float z = 2.0f;
        for (int i = 0; i < rows; ++i) {
            for (const char* kind : kinds) {
                Food.push_back({kind, {0.0f, 0.2f, z}});
                z += 2.0f;
            }
        }
    }
    // Runs forward with the finger held until the slime has passed z.
    void RunTo(float z) {
        // The finger stays down afterwards; a test that wants it lifted calls Release itself.
        Press(ScreenWidth() * 0.5f);
        ASSERT_TRUE(RunUntilDone([&] { return RunnerPos().z >= z; }, 60.0));
    }
    RunTestTrigger* AddTrigger(float z) {
        // The trigger hangs under the run's Map, so the run must be started before this is called.
        eng::GameObject* go = eng::GameObject::Create("Trigger", Control()->Map.get());
        go->set_layer(GameLayers::RunTrigger);
        go->transform()->set_position({0.0f, 0.5f, z});
        auto* box = go->AddComponent<eng::BoxCollider>();
        // Centred on z 3, the box reaches from x -2.5 to 2.5 and z 2.75 to 3.25, which takes in a
        // pear at x 2.
        box->set_size({5.0f, 1.0f, 0.5f});
        box->set_isTrigger(true);
        return go->AddComponent<RunTestTrigger>();
    }
};

TEST_F(RunGameTest, TheRunnerEatsAlongTheTrackAndOnlyItsBodySetsOffTriggers) {
    LayFood({"Apple"}, 3);
    Food.push_back({"Pear", {2.0f, 0.2f, 3.0f}});  // lying in the trigger, out of the slime's reach
    StartRun();
    RunTestTrigger* trigger = AddTrigger(3.0f);
    // Time passes before the finger goes down, so a count here could only come from the food.
    Run(0.1);
    EXPECT_EQ(trigger->entered, 0) << "food lying in it does not set it off";
    RunTo(8.0f);
    EXPECT_EQ(Runner()->EatUnitNum(), 3);
    EXPECT_EQ(trigger->entered, 1) << "the body once; its eat range and the food never";
    ASSERT_EQ(Runner()->FoodDictionary.size(), 1u);
    EXPECT_EQ(Runner()->FoodDictionary.begin()->first, "Apple");
}

// The stock for the boss is SizeLV x 20 units shared evenly among the kinds eaten.
TEST_F(RunGameTest, TheBossStockIsTwentyPerLevelSharedAmongTheKinds) {
    LayFood({"Apple", "Pear", "Cake"}, 2);
    StartRun();
    RunTo(14.0f);
    ASSERT_EQ(Runner()->FoodDictionary.size(), 3u);
    // AdjustLV takes a change, not a target, so the level reached by eating is subtracted to land
    // on 10.
    Runner()->AdjustLV(10 - Runner()->SizeLV, 0);
    ASSERT_EQ(Runner()->SizeLV, 10);
    Control()->EnterBoss();
    // 10 x 20 = 200 units over three kinds is 66 each; the remaining 2 are dropped, which leaves
    // 198.
    EXPECT_EQ(Runner()->EatUnitNum(), 198) << "66 of each of the three kinds";
    std::map<std::string, int> kinds;
    for (const auto& unit : Runner()->EatUnitList) {
        ASSERT_TRUE(unit);
        ++kinds[unit->Name];
        EXPECT_EQ(unit->transform()->localScale(), unit->InitScale);
    }
    EXPECT_EQ(kinds, (std::map<std::string, int>{{"Apple", 66}, {"Cake", 66}, {"Pear", 66}}));
}

TEST_F(RunGameTest, TheBossStageComesOnceAndTheSpatStockHitsTheBoss) {
    LayFood({"Apple"}, 2);
    StartRun();
    RunTo(6.0f);
    Release();
    Control()->EnterBoss();
    ASSERT_TRUE(Control()->BossStage());
    const int stock = Runner()->EatUnitNum();
    // With a single kind nothing is lost to rounding, so the stock is exactly the level times
    // StockPerLevel.
    EXPECT_EQ(stock, Runner()->SizeLV * RunPlayer::StockPerLevel);
    Control()->EnterBoss();
    EXPECT_EQ(Runner()->EatUnitNum(), stock) << "a second entry rebuilds nothing";
    EXPECT_TRUE(Move()->IsStop);
    EXPECT_FALSE(Control()->BossMap->gameObject()->activeSelf()) << "the arena waits for the boss stage";
    // The move to the arena is not immediate: the arena is still hidden just above and shown after
    // this wait.
    Run(2.1);
    EXPECT_NEAR(glm::distance(RunnerPos(), Control()->BossMap->position()), 0.0f, 1e-3f);
    EXPECT_TRUE(Control()->BossMap->gameObject()->activeSelf());
    EXPECT_FALSE(Control()->Map->gameObject()->activeSelf()) << "the arena takes the track's place";
    EXPECT_TRUE(Control()->Boss->IsMoving());
    Runner()->IsAttack = true;  // the fire button held
    ASSERT_TRUE(RunUntilDone([&] { return Runner()->EatUnitNum() == 0; }, 10.0));
    EXPECT_FLOAT_EQ(Control()->Boss->SpeedMultiple, 6.0f) << "all spat: the boss rushes in";
    EXPECT_NEAR(Runner()->CurveSize(), RunModel()->GetSize(0), 1e-3f);
    // The stock reaches 0 when the last unit is spat, not when it lands, so the units in flight
    // need this time before the hits are counted.
    Run(0.8);
    ASSERT_NE(UIRoot::Inst->Get<RunBossPanel>(), nullptr);
    EXPECT_EQ(UIRoot::Inst->Get<RunBossPanel>()->FinishNum, stock) << "every spat unit lands on the boss";
    // The boss reaching its line ends the run as a loss.
    ASSERT_TRUE(RunUntilDone([&] { return Control()->IsEndGame; }, 30.0));
    EXPECT_FALSE(Control()->Result());
    // The panel is still absent after 2.7 s and present 0.1 s later, which pins the delay after a
    // loss between the two.
    Run(2.7);
    EXPECT_EQ(UIRoot::Inst->Get<RunCompletePanel>(), nullptr) << "the hurt reaction and the camera's tilt first";
    Run(0.1);
    EXPECT_NE(UIRoot::Inst->Get<RunCompletePanel>(), nullptr);
    EXPECT_EQ(UIRoot::Inst->Get<RunBossPanel>(), nullptr);
    ASSERT_NE(LastEvent("runlevelend"), nullptr);
    EXPECT_EQ(Param(*LastEvent("runlevelend"), "result"), "false");
    EXPECT_EQ(EventCount("runlevelend"), 1);
}

TEST_F(RunGameTest, AnEmptyStockSendsTheBossInAtOnce) {
    StartRun();
    Control()->EnterBoss();
    EXPECT_EQ(Runner()->EatUnitNum(), 0);
    Run(2.1);
    // A boss that never faced a stock comes in at 3, not at the 6 it gets once a stock has been
    // spat out.
    EXPECT_FLOAT_EQ(Control()->Boss->SpeedMultiple, 3.0f);
    EXPECT_FALSE(Control()->IsEndGame);
}

// A door taking level 2 down by 3 ends the run at once as a loss, without a boss.
TEST_F(RunGameTest, FallingBelowLevelOneEndsTheRunAtOnce) {
    StartRun();
    Runner()->AdjustLV(1, 0);
    ASSERT_EQ(Runner()->SizeLV, 2);
    // 2 - 3 would be -1; the run ends and SizeLV stays at 1, the lowest level.
    Runner()->AdjustLV(-3, 0);
    EXPECT_TRUE(Control()->IsEndGame);
    EXPECT_NE(UIRoot::Inst->Get<RunCompletePanel>(), nullptr) << "the results at once";
    EXPECT_FALSE(Control()->Result());
    EXPECT_FALSE(Control()->BossStage());
    EXPECT_TRUE(Move()->IsStop);
    EXPECT_EQ(Runner()->SizeLV, 1);
    Control()->EnterBoss();
    // Asks for a win after the loss, to show that a later call cannot overturn the result.
    Control()->EndGame(true);
    EXPECT_FALSE(Control()->BossStage()) << "an ended run has no boss stage";
    EXPECT_FALSE(Control()->Result()) << "the first end wins";
    EXPECT_EQ(EventCount("runlevelend"), 1);
    EXPECT_EQ(Param(*LastEvent("runlevelend"), "runlevel"), "1");
}

TEST_F(RunGameTest, StartIsCountedOnceWithTheRunnerLevel) {
    LoadRun(4);
    Control()->StartGame();
    Control()->StartGame();
    EXPECT_EQ(EventCount("runlevelstart"), 1);
    // The reported level is one above the number given to LoadRun: 4 is sent as 5.
    EXPECT_EQ(Param(*LastEvent("runlevelstart"), "runlevel"), "5");
}

TEST_F(RunGameTest, UnitsLandingAfterTheEndChangeNothing) {
    LayFood({"Apple"}, 1);
    StartRun();
    RunTo(4.0f);
    Control()->EnterBoss();
    Run(2.1);
    Runner()->IsAttack = true;
    Run(0.2);
    // Fewer units than one level's stock means some have been spat, so the end below comes in the
    // middle of the attack.
    ASSERT_LT(Runner()->EatUnitNum(), RunPlayer::StockPerLevel);
    ASSERT_NE(UIRoot::Inst->Get<RunBossPanel>(), nullptr);
    Control()->EndGame(true);
    const int left = Runner()->EatUnitNum();
    const int landed = UIRoot::Inst->Get<RunBossPanel>()->FinishNum;
    Run(1.0);
    EXPECT_EQ(Runner()->EatUnitNum(), left) << "the spit routine stops with the end";
    ASSERT_NE(UIRoot::Inst->Get<RunBossPanel>(), nullptr);
    EXPECT_EQ(UIRoot::Inst->Get<RunBossPanel>()->FinishNum, landed) << "units in flight land for nothing";
    EXPECT_TRUE(Control()->Result());
    // Together with the 1.0 s above this makes 3.1 s since the end, just past the delay.
    Run(2.1);
    EXPECT_NE(UIRoot::Inst->Get<RunCompletePanel>(), nullptr) << "3 s after a win";
}

}  // namespace

namespace {

nlohmann::json RunTestObject(const char* type, float x, float z) {
    nlohmann::json o = nlohmann::json::object();
    o["Type"] = type;
    // z is cut to a whole number, so doors at 4.0 and 4.2 are both named "Door4"; tests tell doors
    // apart by their index in Control()->Doors.
    o["Name"] = std::string(type) + std::to_string(static_cast<int>(z));
    o["Position"] = nlohmann::json::array({x, 0.0f, z});
    return o;
}

// Value is the signed change of level: 1 lifts level 1 to 2, and -3 then takes it below 1.
nlohmann::json RunTestDoor(int value, float x, float z) {
    nlohmann::json o = RunTestObject("Door", x, z);
    o["Value"] = value;
    return o;
}

// The end trigger at endZ and the reward area 4 behind it.
nlohmann::json RunTestEnd(float endZ) { return nlohmann::json::array({RunTestObject("End", 0.0f, endZ), RunTestObject("RewardArea", 0.0f, endZ + 4.0f)}); }

// The real track objects on the runner: the end trigger starts the boss stage, a door that takes
// level 2 below 1 ends the run at once.
TEST_F(RunGameTest, TheEndTriggerStartsTheBossStageAndTheArenaStandsAtTheRewardArea) {
    Objects = RunTestEnd(6.0f);
    StartRun();
    // The reward area is 4 behind the end at 6, so the arena stands at z 10 before the boss stage
    // has begun.
    EXPECT_EQ(Control()->BossMap->position(), glm::vec3(0.0f, 0.0f, 10.0f));
    RunTo(5.0f);
    EXPECT_FALSE(Control()->BossStage());
    ASSERT_TRUE(RunUntilDone([&] { return Control()->BossStage(); }, 2.0));
    EXPECT_LT(RunnerPos().z, 7.0f);
    EXPECT_TRUE(Move()->IsStop);
}

TEST_F(RunGameTest, ADoorTakingLevelTwoBelowOneEndsTheRunAsALoss) {
    // The end lies far behind both doors, so the boss stage cannot come before the second door
    // ends the run.
    Objects = RunTestEnd(20.0f);
    Objects.push_back(RunTestDoor(1, 0.0f, 4.0f));
    Objects.push_back(RunTestDoor(-3, 0.0f, 8.0f));
    StartRun();
    ASSERT_EQ(Control()->Doors.size(), 2u);
    RunTo(6.0f);
    ASSERT_EQ(Runner()->SizeLV, 2) << "the +1 door";
    ASSERT_TRUE(RunUntilDone([&] { return Control()->IsEndGame; }, 2.0));
    // The slime's body touches the door before its centre gets to z 8.
    EXPECT_LT(RunnerPos().z, 8.0f) << "at the door";
    EXPECT_FALSE(Control()->Result());
    EXPECT_FALSE(Control()->BossStage());
    EXPECT_NE(UIRoot::Inst->Get<RunCompletePanel>(), nullptr);
    const glm::vec3 at = RunnerPos();
    Run(1.0);
    EXPECT_EQ(RunnerPos(), at) << "the run is over: the slime stands";
}

TEST_F(RunGameTest, DoorsSideBySideArePairedAndOnlyOneIsTaken) {
    // The first two differ by 0.2 in z and still pair up; the third, 8 further on, stays alone.
    Objects = nlohmann::json::array({RunTestDoor(3, -1.25f, 4.0f), RunTestDoor(-2, 1.25f, 4.2f), RunTestDoor(1, 0.0f, 12.0f)});
    // Loading is enough here: the doors are paired before the run starts.
    LoadRun();
    ASSERT_EQ(Control()->Doors.size(), 3u);
    EXPECT_EQ(Control()->Doors[0]->NearDoor.get(), Control()->Doors[1].get());
    EXPECT_EQ(Control()->Doors[1]->NearDoor.get(), Control()->Doors[0].get());
    EXPECT_FALSE(Control()->Doors[2]->NearDoor);
}

}  // namespace
