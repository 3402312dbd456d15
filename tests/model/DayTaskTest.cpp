/*
 * Tests the three daily tasks: two ordinary ones and a special one in the last slot. Ids, counts
 * and paid flags are kept in parallel lists in the save, and a model is built over them, either
 * restoring the day or drawing a new one. From then on game events raise the counts, a task that
 * reaches its target raises a finish event and a badge, and GetReward pays it and clears the
 * badge. Tests that need a known state fill the save or replace the tables before BuildModels,
 * because the models read both while being built.
 */
#include "ProgressionFixture.h"
#include "core/RedPointNames.h"

#include <functional>
#include <set>

namespace {

DayTaskData Task(int id, bool special, int type, int target, CurrencyType reward = CurrencyType::Coin,
                 const char* num = "300") {
    DayTaskData d;
    d.Id = id;
    d.IsSpecial = special;
    // The star is where the target value is put into the text, as the text test shows with a
    // target of 2.
    d.Info = "做*次";
    d.TaskType = type;
    d.TargetValue = target;
    d.RewardType = reward;
    d.RewardNum = num;
    return d;
}

class DayTaskTest : public ProgressionTest {
public:
    DayTaskModel& Tasks() { return *World().DayTask; }
    DayTaskInfo& TaskSave() { return Save().DayTaskInfo; }
    // Reads the badge of a single slot, whereas Badges reads the parent node that sums them.
    int Badge(int i) { return RedPointTree::Inst().GetRedPointCnt(DayTaskItemModel::NodeName(i)); }
    int Badges() { return RedPointTree::Inst().GetRedPointCnt(RedPointNames::DayTask); }
    // The search result is dereferenced unchecked, so the id must exist in the current tables.
    const DayTaskData& Row(int id) {
        const auto& rows = DataContral::ExcleData().m_DayTaskData;
        return *std::ranges::find(rows, id, &DayTaskData::Id);
    }
    // Two ordinary tasks and one special one, all counting eaten units, with the given targets.
    void UseEatingTable(int target0, int target1, int target2) {
        // With exactly two ordinary rows and one special row the draw has no choice of tasks,
        // though the order of the two ordinary ones can still differ.
        GameConfigurations tables = ShippedTables();
        tables.m_DayTaskData = {Task(1, false, 7, target0), Task(2, false, 7, target1),
                                Task(3, true, 7, target2, CurrencyType::Diamond, "80")};
        DataContral::SetExcleData(tables);
    }
    // A restored day with these tasks and counts.
    void RestoreDay(std::vector<int> ids, std::vector<int> counts, std::vector<bool> paid) {
        // The lists are stored as given, even with unequal lengths, which lets a test imitate a
        // damaged save.
        TaskSave().TaskID = std::move(ids);
        TaskSave().TaskProgress = std::move(counts);
        TaskSave().TaskState = std::move(paid);
    }
    // The argument is a position in Items, which is not the saved slot once an unknown id has left
    // a gap. A position past the end throws and fails the test.
    DayTaskItemModel& Item(int i) { return *Tasks().Items.at(static_cast<std::size_t>(i)); }
};

TEST_F(DayTaskTest, AFirstStartDrawsTwoDistinctOrdinaryTasksAndOneSpecial) {
    std::set<int> seen;
    // The draw is random, so the rules are checked over 40 independent starts.
    for (int start = 0; start < 40; ++start) {
        // Clearing the saved tasks leaves nothing to restore, which forces a draw although the day
        // is not new.
        TaskSave() = {};
        BuildModels();
        const auto& ids = TaskSave().TaskID;
        ASSERT_EQ(ids.size(), 3u);
        ASSERT_EQ(Tasks().Items.size(), 3u);
        EXPECT_NE(ids[0], ids[1]);
        EXPECT_FALSE(Row(ids[0]).IsSpecial);
        EXPECT_FALSE(Row(ids[1]).IsSpecial);
        EXPECT_TRUE(Row(ids[2]).IsSpecial);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Item(i).Index, i);
            EXPECT_EQ(Item(i).Data.Id, ids[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(TaskSave().TaskProgress, (std::vector<int>{0, 0, 0}));
        EXPECT_EQ(TaskSave().TaskState, (std::vector<bool>{false, false, false}));
        seen.insert(ids.begin(), ids.end());
        // The old models must be gone before the next round clears and redraws the save they work
        // on.
        DropModels();
    }
    EXPECT_GT(seen.size(), 6u);  // the draw is not stuck on a few rows
}

TEST_F(DayTaskTest, TheSameDayRestoresAndANewDayRedraws) {
    RestoreDay({3, 5, 9}, {2, 1, 400}, {false, false, true});
    BuildModels();
    EXPECT_EQ(TaskSave().TaskID, (std::vector<int>{3, 5, 9}));
    EXPECT_EQ(Item(0).GetCurrentValue(), 2);
    EXPECT_EQ(Item(2).GetCurrentValue(), 400);
    EXPECT_TRUE(Item(2).IsGetReward());
    EXPECT_TRUE(Tasks().SimpleDatas.empty());  // nothing was drawn

    DropModels();
    // The flag has to be set before building, since the model decides between restoring and
    // drawing at that point.
    DataContral::Game->isNewDay = true;
    BuildModels();
    EXPECT_EQ(TaskSave().TaskProgress, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(TaskSave().TaskState, (std::vector<bool>{false, false, false}));
    EXPECT_EQ(TaskSave().TaskID.size(), 3u);
    EXPECT_FALSE(Tasks().SimpleDatas.empty());
}

TEST_F(DayTaskTest, ANewDayWhileRunningRedrawsAndResetsTheFreeCards) {
    UseEatingTable(1, 5, 5);
    BuildModels();
    // Tasks 1 and 2 can land in either order, so the slot has to be looked up.
    const int finished = TaskSave().TaskID[0] == 1 ? 0 : 1;  // the task with target 1
    EvtDispatcher::Trigger(Events::OnEatUnit);
    ASSERT_TRUE(Item(finished).IsFinish());
    ASSERT_EQ(Badge(finished), 1);
    // The free-card count belongs to the equipment save, yet the same day event has to reset it,
    // so both models must be listening.
    Save().EquipInfo.FreeUseNum = 7;
    auto& refresh = Record(Events::OnRefreshDayTaskUI);

    EvtDispatcher::Trigger(Events::OnNewDay);
    EXPECT_EQ(Save().EquipInfo.FreeUseNum, 0);
    EXPECT_EQ(TaskSave().TaskProgress, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Badges(), 0);
    ASSERT_EQ(refresh.calls.size(), 3u);
    // Only the new tasks count: one unit adds one to each slot, not two.
    EvtDispatcher::Trigger(Events::OnEatUnit);
    EXPECT_EQ(TaskSave().TaskProgress[2], 1);
    // The slot of the task with target 5 is checked because it could show a double count. The task
    // with target 1 stops at 1, which would hide a second listener left over from the old day.
    const int other = 1 - (TaskSave().TaskID[0] == 1 ? 0 : 1);
    EXPECT_EQ(TaskSave().TaskProgress[static_cast<std::size_t>(other)], 1);
}

struct TypeCase {
    int type;
    int counted;
};

class TaskTypes : public DayTaskTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(TaskTypes, CountWhatTheirTypeNames) {
    const TypeCase& c = GetParam();
    // A bare model with a local record is enough here: the item writes its count through the
    // model's Info pointer, so no world or draw is needed.
    DayTaskModel model(3);
    DayTaskInfo info;
    info.TaskProgress = {0, 0, 0};
    info.TaskState = {false, false, false};
    model.Info = &info;
    DayTaskItemModel item;
    // The item sits in the middle slot so that a write to a wrong slot shows up, and the target is
    // too high to be reached, so counting does not stop early.
    item.Init(1, Task(1, false, c.type, 100000), &model);
    // The 7 passed along must not be added: an upgrade counts as one, whatever this argument says.
    for (int id : {101, 102, 103}) EvtDispatcher::Trigger(Events::OnMainItemUp, id, 7);
    for (int i = 0; i < 2; ++i) EvtDispatcher::Trigger(Events::OnFinishGame);
    for (int i = 0; i < 4; ++i) EvtDispatcher::Trigger(Events::OnFinishRewardVideo);
    for (int i = 0; i < 5; ++i) EvtDispatcher::Trigger(Events::OnEatUnit);
    // For type 8 only coin gains count, with the fraction cut off: 300, nothing for the loss,
    // nothing for diamonds, 0 for 0.5 and 2 for 2.7, which makes 302.
    for (auto [currency, amount] : std::vector<std::pair<CurrencyType, float>>{{CurrencyType::Coin, 300},
                                                                              {CurrencyType::Coin, -100},
                                                                              {CurrencyType::Diamond, 500},
                                                                              {CurrencyType::Coin, 0.5f},
                                                                              {CurrencyType::Coin, 2.7f}}) {
        EvtDispatcher::Trigger(Events::OnCurrencyChange, currency, amount);
    }
    EXPECT_EQ(info.TaskProgress, (std::vector<int>{0, c.counted, 0}));
}

// The other events fire 3, 2, 4 and 5 times, so the expected number tells which one a type listens
// to. Types 1 to 3 each accept one of the three upgraded ids, and type 4 accepts them all. Types 0
// and 9 lie outside the known range and count nothing.
INSTANTIATE_TEST_SUITE_P(Cases, TaskTypes,
                         ::testing::Values(TypeCase{1, 1}, TypeCase{2, 1}, TypeCase{3, 1}, TypeCase{4, 3},
                                           TypeCase{5, 2}, TypeCase{6, 4}, TypeCase{7, 5}, TypeCase{8, 302},
                                           TypeCase{0, 0}, TypeCase{9, 0}),
                         [](const ::testing::TestParamInfo<TypeCase>& c) { return "Type" + std::to_string(c.param.type); });

TEST_F(DayTaskTest, ACoinTaskFinishesPastItsTargetAndThenStops) {
    GameConfigurations tables = ShippedTables();
    tables.m_DayTaskData = {Task(1, false, 8, 500), Task(2, false, 8, 500), Task(3, true, 8, 500)};
    DataContral::SetExcleData(tables);
    BuildModels();
    auto& finished = Record(Events::OnFinishDayTask);
    World().SetCurrency(CurrencyType::Coin, 300);
    World().SetCurrency(CurrencyType::Diamond, 250);
    // Spending does not lower the count. It stays at 300, so the next 250 brings it to 550 and
    // past the target of 500.
    World().SetCurrency(CurrencyType::Coin, -200);
    EXPECT_FALSE(Item(0).IsFinish());
    World().SetCurrency(CurrencyType::Coin, 250);
    EXPECT_EQ(finished.calls.size(), 3u);
    // A finished task no longer counts, so this gain must leave 550 in place.
    World().SetCurrency(CurrencyType::Coin, 1000);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Item(i).GetCurrentValue(), 550);
        EXPECT_EQ(Item(i).GetPercentage(), "550 / 500");
        // Progress is not capped at 1: 550 divided by 500 is 1.1.
        EXPECT_FLOAT_EQ(Item(i).GetProgress(), 1.1f);
        EXPECT_EQ(Badge(i), 1);
    }
    EXPECT_EQ(Badges(), 3);
    EXPECT_EQ(RedPointTree::Inst().GetRedPointCnt(RedPointNames::Root), 3);
}

TEST_F(DayTaskTest, ARewardIsPaidOnceAndMarkedInTheSameStep) {
    RestoreDay({1, 5, 8}, {2, 0, 0}, {false, false, false});  // task 1: two size upgrades for 300 coins
    BuildModels();
    RecordingFlight flight;
    RecordingSound sound;
    ModelHooks::Sound = &sound;
    ASSERT_TRUE(Item(0).IsFinish());
    ASSERT_EQ(Badge(0), 1);

    // Only the flight's landing credits, so the task must be paid before the icons fly.
    struct PaidCheck : ICurrencyFlight {
        DayTaskItemModel* task = nullptr;
        RecordingFlight* inner = nullptr;
        bool paidWhenFlown = false;
        // Notes the paid flag at the very moment of the flight, then passes the call on so that
        // the amounts can still be checked.
        void FlyCurrency(CurrencyType t, float a, int n, const glm::vec3& from) override {
            paidWhenFlown = task->IsGetReward();
            inner->FlyCurrency(t, a, n, from);
        }
    } check;
    check.task = &Item(0);
    check.inner = &flight;
    ModelHooks::CurrencyFlight = &check;

    const glm::vec3 from(1, 2, 3);
    // The second argument doubles the reward: 300 coins become 600.
    Item(0).GetReward(from, true);
    ASSERT_EQ(flight.flights.size(), 1u);
    EXPECT_TRUE(check.paidWhenFlown);
    EXPECT_EQ(flight.flights[0].amount, 600);
    EXPECT_EQ(flight.flights[0].type, CurrencyType::Coin);
    EXPECT_EQ(flight.flights[0].icons, 15);
    EXPECT_EQ(flight.flights[0].from, from);
    EXPECT_EQ(sound.played, (std::vector<std::string>{"领取奖励时-任务-结算"}));
    EXPECT_TRUE(TaskSave().TaskState[0]);
    EXPECT_EQ(Badge(0), 0);

    // Both refusals must be silent, with no flight and no further sound.
    Item(0).GetReward(from, false);  // already paid
    Item(1).GetReward(from, false);  // not finished
    EXPECT_EQ(flight.flights.size(), 1u);
    EXPECT_FALSE(TaskSave().TaskState[1]);
    EXPECT_EQ(sound.played.size(), 1u);

    // With no flight the reward is credited at once.
    ModelHooks::Clear(ModelHooks::CurrencyFlight, &check);
    Item(1).FinishFast();
    Item(1).GetReward(from, false);
    // The balance is exactly the reward of task 5, because the earlier 600 went to the recording
    // flight, which credits nothing.
    EXPECT_EQ(Save().Currency[0], std::stof(Row(5).RewardNum));
}

TEST_F(DayTaskTest, FinishFastCompletesOnlyAnUnfinishedTask) {
    RestoreDay({6, 7, 9}, {10, 2500, 0}, {false, false, false});  // eat 300; coins 2000 (finished); eat 1000
    BuildModels();
    auto& finished = Record(Events::OnFinishDayTask);
    auto& refresh = Record(Events::OnRefreshDayTaskUI);
    Item(0).FinishFast();
    // The count is lifted to the target itself, from 10 to 300, and the finish event, refresh and
    // badge follow as in normal play.
    EXPECT_EQ(Item(0).GetCurrentValue(), 300);
    EXPECT_EQ(finished.calls.size(), 1u);
    EXPECT_EQ(std::get<int>(refresh.calls.at(0)[0]), 0);
    EXPECT_EQ(Badge(0), 1);
    EvtDispatcher::Trigger(Events::OnEatUnit);
    EXPECT_EQ(Item(0).GetCurrentValue(), 300);  // finished tasks stop counting
    EXPECT_EQ(Item(2).GetCurrentValue(), 1);
    Item(1).FinishFast();
    // A finished task keeps its surplus: 2500 is not pulled back to the target of 2000, and no
    // second finish event is raised.
    EXPECT_EQ(Item(1).GetCurrentValue(), 2500);
    EXPECT_EQ(finished.calls.size(), 1u);
    EXPECT_EQ(refresh.calls.size(), 2u);  // one from FinishFast, one from the unit eaten
}

TEST_F(DayTaskTest, TasksRestoredCompleteFinishAtStartUp) {
    // Recording has to start before the models are built, since the finish events are raised
    // during building.
    auto& finished = Record(Events::OnFinishDayTask);
    RestoreDay({1, 2, 8}, {2, 3, 1}, {true, false, false});
    BuildModels();
    // Tasks 1 and 2 have both reached their targets. The paid one still raises the event but gets
    // no badge.
    EXPECT_EQ(finished.calls.size(), 2u);
    EXPECT_EQ(Badge(0), 0);  // paid
    EXPECT_EQ(Badge(1), 1);
    EXPECT_EQ(Badge(2), 0);
    EXPECT_EQ(Badges(), 1);
    EvtDispatcher::Trigger(Events::OnMainItemUp, 102, 1);
    EXPECT_EQ(Item(1).GetCurrentValue(), 3);
}

TEST_F(DayTaskTest, TextsAndABrokenSave) {
    // The unknown id 404, a progress list that is too short and an empty paid list are all
    // repaired in one start.
    RestoreDay({1, 404, 8}, {0}, {});
    BuildModels();
    EXPECT_EQ(Item(0).GetInfoTxt(), "升级体型<color=#ffbe0f>2</color>次");
    EXPECT_EQ(Item(0).GetRewardTxt(), "300");
    EXPECT_EQ(Item(0).RewardType(), CurrencyType::Coin);
    EXPECT_TRUE(Item(1).IsSpecialTask());  // the unknown id left a gap; task 8 stays at slot 2
    EXPECT_EQ(Item(1).Index, 2);
    EXPECT_TRUE(LogContains("id 404"));
    // Both lists are padded to three entries, so indexing by slot is valid for the tasks that
    // remain.
    EXPECT_EQ(TaskSave().TaskState.size(), 3u);
    EXPECT_EQ(TaskSave().TaskProgress.size(), 3u);
    EXPECT_EQ(Tasks().GetValue(7), 0);
    EXPECT_TRUE(LogContains("no task slot 7"));
}

TEST_F(DayTaskTest, ADroppedTaskHearsNothing) {
    UseEatingTable(5, 5, 5);
    BuildModels();
    DropModels();
    // A listener that outlived its model would be called here, so dropping the models has to
    // remove their subscriptions.
    EvtDispatcher::Trigger(Events::OnEatUnit);
    EvtDispatcher::Trigger(Events::OnNewDay);
    EXPECT_EQ(TaskSave().TaskProgress, (std::vector<int>{0, 0, 0}));
}

}  // namespace
