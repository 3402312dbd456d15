/*
 * Plays real games on the test map, driven by the bot, by script commands or by both in turn. App
 * is built from the options, so a test sets them before it starts a run. Afterwards the app and
 * the models stay up, and the tests read them directly next to what the script itself expects.
 */
#include "AppFixture.h"

#include "game/BaseGameControl.h"
#include "game/BaseMap.h"
#include "game/BaseUnit.h"
#include "engine/GameObject.h"
#include "model/GameReward.h"
#include "model/EvolveModel.h"
#include "model/LevelModel.h"
#include "model/WorldModel.h"
#include "platform/KeyValueStore.h"
#include "ui/screens/GamePanel.h"

namespace {

class AutoplayTest : public AppTest {
public:
    void SetUp() override {
        AppTest::SetUp();
        // Comes after AppTest::SetUp, which sets the scene to "Demo" and would overwrite this.
        options.scene = "Play";
        options.map = "Map_Test";
    }
};

TEST_F(AutoplayTest, TheBotEatsTheTestMapEmptyThenHoldsFireAtTheBoss) {
    options.autoplay = true;
    // A fresh profile: the game waits for the first tap, which the bot makes.
    ASSERT_FALSE(StartScript("until game.eaten == 49 240\n"
                             "until game.bossStage == true 5\n"
                             "until player.IsAttack == true 20\n"));
    // Time enough that only an emptied map, not the clock, leads to the boss.
    GamePanel* hud = UIRoot::Inst->Get<GamePanel>();
    ASSERT_NE(hud, nullptr);
    hud->SetTime(600);
    EXPECT_EQ(app->Run(), 0);
    EXPECT_LT(app->engine().time().time, 240.0) << "eaten within a bounded game time";
    // What the bot cannot reach: a unit that left the walled ground.
    for (const BaseUnit* u : BaseGameControl::Inst->Map->gameObject()->GetComponentsInChildren<BaseUnit>()) {
        EXPECT_GT(u->Pos().y, -1.0f) << u->Name << " fell out of the map";
    }
}

TEST_F(AutoplayTest, TheScriptSwitchesTheBotOnAndOff) {
    options.autoplay = true;
    // The bot starts switched on, so the first line has to stop it before it eats. Zero units
    // after 3 s shows that off works; more than zero within the next 10 s shows that on does.
    EXPECT_EQ(RunScript("autoplay off\n"
                        "wait 3\n"
                        "expect player.EatUnitNum == 0\n"
                        "autoplay on\n"
                        "until player.EatUnitNum > 0 10\n"),
              0);
}

TEST_F(AutoplayTest, TheBotDeclinesTheExtraTimeOfferAndTheBossStageFollows) {
    options.autoplay = true;
    options.level = 9;  // far too little time on the test map's food to reach the target
    // The bot makes the first tap; then it leaves the test map's food alone, so that the clock
    // and not an emptied map ends the timed phase, and takes over again for the prompt.
    EXPECT_EQ(RunScript("until game.timer < 29 5\n"
                        "autoplay off\n"
                        "until game.timer == 0 60\n"
                        "autoplay on\n"
                        "until game.bossStage == true 5\n"
                        "until panels contains BossPanel 10\n"
                        "until player.IsAttack == true 20\n"),
              0);
    // The run passes through the end of the timed phase, where a missing template for this panel
    // would show up in the log.
    EXPECT_EQ(Logged("no panel template UI/DeathPanel"), 0);
}

TEST_F(AutoplayTest, AddTimeLengthensOnlyARunningGameClock) {
    EXPECT_EQ(RunScript("addtime 10\n"), 1) << "before the first tap";
    EXPECT_EQ(Logged("line 1: addtime 10: no game clock is running"), 1);
    // The press starts the clock. Once it falls just under 35, adding 100 gives a little under
    // 135, so the check against 130 leaves a few seconds' margin.
    EXPECT_EQ(RunScript("press 0.5 0.5\n"
                        "until game.timer < 35 3\n"
                        "addtime 100\n"
                        "expect game.timer > 130\n"),
              0);
}

TEST_F(AutoplayTest, LevelStartsThePlaySceneOnThatLevelAndRefusesOneBeyondTheTable) {
    // The option and ID() count levels from one, CurrentLevel in the save from zero: level 4 is
    // stored as 3.
    options.level = 4;
    EXPECT_EQ(RunScript("expect save.PlayerInfo.WorldInfos.0.CurrentLevel == 3\nexpect game.started == true\n"), 0);
    EXPECT_EQ(DataContral::CurrentLevel()->ID(), 4);
    // Refused during start-up: RunScript hands back the 2 without running a frame. Level 9, used
    // above, is still accepted.
    options.level = 10;
    EXPECT_EQ(RunScript("frames 1\n"), 2);
}

TEST_F(AutoplayTest, BalancePrintsOneRowPerLevelInEachTableAndLeavesNoSave) {
    options.balance = true;
    options.headless = true;
    options.fixedDt = 0.05;
    options.games = 1;
    // One game on one level in steps of 0.05 s keeps the run short while each table still gets
    // printed.
    options.firstLevel = options.lastLevel = 1;
    // Built directly, since RunScript would add a script to the run.
    app = std::make_unique<App>(options);
    ASSERT_FALSE(app->Start());
    ::testing::internal::CaptureStdout();
    const int status = app->Run();
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(status, 0);
    for (const char* part : {"(a) fresh profile", "(b) campaigns", "(c) every map", "reached", "med size", "med target s",
                             "boss wins", "med attempts", "emptied", "games in"}) {
        EXPECT_NE(out.find(part), std::string::npos) << part << " in\n" << out;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "save.db"));
}

TEST_F(AutoplayTest, AGamePaysItsShareOfTheRewardAtLeast200AndAdvancesOnlyAtFullProgress) {
    struct Case {
        float reward, progress;
        int coins;
    };
    // In order: 600 x 0.5 = 300; 60 is raised to the floor of 200; 1299.87 is cut to 1299, not
    // rounded; progress above 1 counts as 1; progress below 0 counts as 0 and still pays the
    // floor.
    const Case cases[] = {{600, 0.5f, 300}, {600, 0.1f, 200}, {1300, 0.9999f, 1299}, {600, 1.5f, 600}, {600, -1.0f, 200}};
    for (const Case& c : cases) EXPECT_EQ(GameReward::Coins(c.reward, c.progress), c.coins) << c.reward << " x " << c.progress;

    options.scene = "Demo";
    // One frame of the demo scene is enough to have a current world in DataContral.
    ASSERT_EQ(RunScript("frames 1\n"), 0);
    WorldModel& world = *DataContral::CurrentWorld();
    // Raised to level 1 so that the two payments can be told apart: the first must keep it, the
    // second must set it back to 0.
    world.EvolveSystem->Size.AddLV();
    EXPECT_EQ(GameReward::Pay(world, 0.99f), 594);
    EXPECT_EQ(world.CurrentLevel(), 0);
    EXPECT_EQ(world.EvolveSystem->Size.LV(), 1) << "upgrades stay while the level stays";
    EXPECT_EQ(GameReward::Pay(world, 1.0f), 600);
    EXPECT_EQ(world.CurrentLevel(), 1);
    EXPECT_EQ(world.EvolveSystem->Size.LV(), 0) << "a new level starts without upgrades";
    // 594 + 600: the coins of both payments stay when the level changes.
    EXPECT_FLOAT_EQ(world.GetCurrency(CurrencyType::Coin), 1194);
}

TEST_F(AutoplayTest, TheBotStartsFromTheMainScreenAndDismissesTheTutorialVideo) {
    // A player past the first games: the main screen waits for Start.
    options.map.clear();
    ASSERT_EQ(RunScript("frames 1\n"), 0);
    auto setTutorial = [this](bool pending) {
        // The app goes before the store is opened, so that no running game holds or writes save.db
        // during the edit.
        app.reset();
        auto kv = plat::KeyValueStore::Open(dir / "save.db");
        ASSERT_TRUE(kv);
        nlohmann::json player = nlohmann::json::parse(kv->Get("PlayerInfo").value_or("{}"));
        player["ShowNewTutorial"] = pending;
        ASSERT_TRUE(kv->Set("PlayerInfo", player.dump()));
    };
    setTutorial(false);
    // Sixty idle frames show that the main screen does not start a game by itself; only then is
    // the bot let in.
    EXPECT_EQ(RunScript("frames 60\n"
                        "expect panels == [\"MainPanel\"]\n"
                        "expect game.started == false\n"
                        "autoplay on\n"
                        "until game.started == true 1\n"
                        "expect panels contains GamePanel\n"),
              0);
    // The tutorial game opens its video; the bot takes the OK as soon as it shows.
    setTutorial(true);
    options.scene = "TutorialPlay";
    // OK appears after VideoPanel::kOkDelay, 4 s. At 3.5 s the panel must still be there in spite
    // of the bot, and the further second takes in the moment when OK comes.
    EXPECT_EQ(RunScript("until panels contains VideoPanel 2\n"
                        "autoplay on\n"
                        "wait 3.5\n"
                        "expect panels contains VideoPanel\n"
                        "until panels == [\"MainPanel\",\"GamePanel\"] 1\n"),
              0);
}

}  // namespace
