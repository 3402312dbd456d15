/*
 * Loads and saves the whole data layer over a database file and looks at what start-up leaves
 * behind. Calling Boot again on the same database stands for the next launch, which is how the
 * tests see what was really stored. Other tests listen in on the order of events during loading,
 * send time away and focus notices to the running models, and end a child process in the middle of
 * a save.
 */
#include "SaveFixture.h"
#include "core/OfflineControl.h"
#include "engine/GameObject.h"
#include "model/DayTaskModel.h"
#include "model/EquipModel.h"
#include "model/EvolveModel.h"
#include "model/LevelModel.h"
#include "model/RunGameModel.h"
#include "model/SkinModel.h"

#include <unistd.h>

#include <string>
#include <vector>

namespace {

// The data layer as start-up builds it, over the shipped tables and a real save database.
class StartUpTest : public SaveTest {};

TEST_F(StartUpTest, FirstLaunchHasTheStartingBalancesAndEveryModel) {
    ASSERT_TRUE(Boot());
    WorldModel* world = DataContral::CurrentWorld();
    EXPECT_EQ(world->GetCurrency(CurrencyType::Diamond), 80);
    EXPECT_EQ(world->GetCurrency(CurrencyType::Coin), 0);
    EXPECT_EQ(world->GetCurrency(CurrencyType::RunCoin), 0);
    EXPECT_EQ(world->GetReward(CurrencyType::Coin), 1000);
    EXPECT_TRUE(DataContral::playerData->ShowNewTutorial);
    EXPECT_TRUE(DataContral::Game->isNewDay);
    ASSERT_TRUE(DataContral::Equip() && DataContral::Skin() && DataContral::DayTask() && DataContral::EvolveSystem() &&
                DataContral::RunGame());
    EXPECT_EQ(world->Levels.size(), 9u);
    // Compares addresses: the current level must be the object owned by the world's list, not a
    // second copy with its own state.
    EXPECT_EQ(DataContral::CurrentLevel(), world->Levels[0].get());
    EXPECT_EQ(DataContral::CurrentLevel()->ID(), 1);
    EXPECT_EQ(DataContral::DayTask()->Items.size(), 3u);  // the first day's tasks are drawn
    EXPECT_TRUE(kv().Has("GameInfo"));
    EXPECT_TRUE(kv().Has("PlayerInfo"));
}

TEST_F(StartUpTest, TheCalendarComesBeforeThePlayerAndTheLateSetUpLast) {
    // The listeners have to be added between Restart and LoadData, because the events under test
    // are raised while the data loads.
    Restart();
    std::vector<std::string> order;
    EvtDispatcher::AddListener(Events::OnNewDay, EvtListener(this, 1, [&](EvtArgs) {
                                   // The text records whether the player model already existed
                                   // when the new day was announced, so a wrong order shows up as
                                   // a different string in the final comparison.
                                   order.push_back(DataContral::Player ? "new day after the player" : "new day");
                               }));
    EvtDispatcher::AddListener(Events::OnLaterInit, EvtListener(this, 2, [&](EvtArgs) {
                                   // Everything exists by now, built over the loaded records.
                                   WorldModel* w = DataContral::CurrentWorld();
                                   const bool built = w && w->Equip && w->Skin && w->DayTask && w->EvolveSystem &&
                                                      w->Levels.size() == 9 && w->TutorialModel && w->RunGame &&
                                                      w->Info == &DataContral::playerData->WorldInfos[0];
                                   order.push_back(built ? "later init" : "later init too early");
                               }));
    int finished = 0;
    ASSERT_TRUE(DataContral::LoadData([&] {
        order.push_back("finished");
        ++finished;
    }));
    EXPECT_EQ(order, (std::vector<std::string>{"new day", "later init", "finished"}));
}

TEST_F(StartUpTest, ATimeAwayReachesTheCountdownsAndTheCardTimerButNeverBackwards) {
    ASSERT_TRUE(Boot());
    DataContral::Player->SetEventTime("Box", 40);
    const int sleep = DataContral::playerData->WorldInfos[0].EquipInfo.SleepTime;
    // Only whole seconds count: 30.9 becomes 30, so the countdown goes from 40 to 10 and the card
    // timer gains 30.
    EvtDispatcher::Trigger(Events::OnOfflineBack, 30.9f);
    EXPECT_EQ(DataContral::Player->GetEventTime("Box"), 10);
    EXPECT_EQ(DataContral::playerData->WorldInfos[0].EquipInfo.SleepTime, sleep + 30);
    // A negative time, as after the clock was set back, must neither lengthen the countdown nor
    // shorten the card timer.
    EvtDispatcher::Trigger(Events::OnOfflineBack, -3600.0f);
    EXPECT_EQ(DataContral::Player->GetEventTime("Box"), 10);
    EXPECT_EQ(DataContral::playerData->WorldInfos[0].EquipInfo.SleepTime, sleep + 30);
}

// Saves again with different values and ends the process after the first row, before the commit.
void CrashWhileSaving(const std::filesystem::path& file) {
    auto kv = plat::KeyValueStore::Open(file);
    // _exit ends the process at once, without destructors or exit handlers, so nothing gets a
    // chance to finish or close the save properly. The hook has to be set before the store is
    // moved into DataContral::Store.
    kv->SetWriteHook([](std::string_view) { ::_exit(9); });
    DataContral::Store = std::make_shared<SaveStoreOver<plat::KeyValueStore>>(std::move(kv));
    DataContral::CurrentWorld()->SetCurrency(CurrencyType::Coin, 9999);
    DataContral::gameData->GameDays = 77;
    DataContral::SaveData();
}

TEST_F(StartUpTest, ASaveCutShortByACrashLeavesTheLastWholeSave) {
    ASSERT_TRUE(Boot());
    DataContral::CurrentWorld()->SetCurrency(CurrencyType::Coin, 300);
    DataContral::gameData->GameDays = 4;
    ASSERT_TRUE(DataContral::SaveData());
    DataContral::Store.reset();  // the crashing process opens its own connection
    // The death test runs the call in a child process. The 9999 coins and 77 days therefore change
    // only the child's memory, and the database file is the one thing both processes share.
    EXPECT_EXIT(CrashWhileSaving(file), ::testing::ExitedWithCode(9), "");
    ASSERT_TRUE(Boot());
    // Both values belong to the save completed earlier. Finding one of them next to a value from
    // the interrupted save would mean that half a save was kept.
    EXPECT_EQ(DataContral::CurrentWorld()->GetCurrency(CurrencyType::Coin), 300);
    EXPECT_EQ(DataContral::gameData->GameDays, 4);
}

TEST_F(StartUpTest, ABrokenCalendarEntryStartsANewCalendarAndKeepsThePlayer) {
    ASSERT_TRUE(Boot());
    DataContral::CurrentWorld()->SetCurrency(CurrencyType::Coin, 40);
    ASSERT_TRUE(DataContral::SaveData());
    // Overwrites just the calendar entry with text that is no JSON; the player entry next to it
    // stays valid.
    ASSERT_TRUE(kv().Set("GameInfo", "\x01\x02 not json"));
    ASSERT_TRUE(Boot());
    EXPECT_TRUE(LogContains("save entry GameInfo cannot be read; kept it in table kv_aside"));
    // The new calendar starts at day 1, while the 40 coins below come from the player entry, which
    // is read on its own.
    EXPECT_EQ(DataContral::gameData->GameDays, 1);
    EXPECT_TRUE(DataContral::Game->isNewDay);
    EXPECT_EQ(DataContral::CurrentWorld()->GetCurrency(CurrencyType::Coin), 40);
}

TEST_F(StartUpTest, ComingBackOnALaterDayRedrawsTheDailyTasksAndFreeDraws) {
    ASSERT_TRUE(Boot());
    auto* offline = eng::GameObject::Create("OfflineControl")->AddComponent<OfflineControl>();
    offline->Init();
    WorldInfo& world = DataContral::playerData->WorldInfos[0];
    // These two values differ from what a new day writes, so a reset would be visible.
    world.EquipInfo.FreeUseNum = 2;
    world.DayTaskInfo.TaskProgress = {1, 1, 1};
    engine->NotifyFocus(true);  // the same day: nothing is reset
    EXPECT_EQ(world.EquipInfo.FreeUseNum, 2);
    EXPECT_EQ(world.DayTaskInfo.TaskProgress, (std::vector<int>{1, 1, 1}));

    // A full day forward moves the clock to the next date. The following focus notice has to count
    // day 2, zero the free draws and draw three tasks with no progress.
    WallClock::Move(24 * 3600);
    engine->NotifyFocus(true);
    EXPECT_EQ(DataContral::gameData->GameDays, 2);
    EXPECT_EQ(world.EquipInfo.FreeUseNum, 0);
    EXPECT_EQ(world.DayTaskInfo.TaskProgress, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(world.DayTaskInfo.TaskID.size(), 3u);
    EXPECT_EQ(DataContral::DayTask()->Items.size(), 3u);
}

}  // namespace
