/*
 * Exercises PlayerModel in two setups. One assigns a PlayerInfo to a default-built player and
 * checks the named counters and times; the other constructs the player over its record, which
 * builds its world and subscribes it to OnTimeChange and OnOfflineBack. The countdown tests then
 * raise those events and read the remaining seconds from the shared record.
 */
#include "ModelFixture.h"
#include "model/PlayerModel.h"

namespace {

class PlayerModelTest : public ModelTest {
public:
    PlayerModel player;
    void SetUp() override {
        ModelTest::SetUp();
        player.Data = std::make_shared<PlayerInfo>();
    }
};

TEST_F(PlayerModelTest, NamedCounters) {
    // Passing false only reads, but it also creates a missing entry at 0; passing true adds one
    // and returns the new value.
    EXPECT_EQ(player.GetEventNum("SpecialTask", false), 0);
    EXPECT_TRUE(player.Data->EventNum.contains("SpecialTask"));
    EXPECT_EQ(player.GetEventNum("SpecialTask", true), 1);
    EXPECT_EQ(player.GetEventNum("SpecialTask", true), 2);
    player.ResetEventNum("SpecialTask");
    EXPECT_EQ(player.GetEventNum("SpecialTask", false), 0);
    // Resetting a name that was never used must not create an entry for it.
    player.ResetEventNum("Absent");
    EXPECT_FALSE(player.Data->EventNum.contains("Absent"));

    player.AddCustomInfo("Coin");  // not made yet: the caller's error, logged
    EXPECT_FALSE(player.Data->CustomInfo.contains("Coin"));
    EXPECT_TRUE(LogContains("AddCustomInfo"));
    // Reading creates the entry at 0, which is why the next AddCustomInfo succeeds where the first
    // one was refused.
    EXPECT_EQ(player.GetCustomInfo("Coin"), 0);
    player.AddCustomInfo("Coin");
    EXPECT_EQ(player.GetCustomInfo("Coin"), 1);

    EXPECT_EQ(player.GetEventTime("Box"), 0);
    player.SetEventTime("Box", 30);
    EXPECT_EQ(player.GetEventTime("Box"), 30);
}

}  // namespace

namespace {

// A player built the way the data hub builds it, listening to the clock and to returns.
class PlayerCountdownTest : public ModelTest {
public:
    // Held by the fixture as well as by the player, so the record can still be read after the
    // player is destroyed.
    std::shared_ptr<PlayerInfo> data = std::make_shared<PlayerInfo>();
    std::unique_ptr<PlayerModel> player;
    void SetUp() override {
        // The base must run first: it removes all listeners, which would otherwise silence a
        // player built before it.
        ModelTest::SetUp();
        data->EventTime = {{"Box", 3}, {"Card", 100}, {"Done", 0}};
        player = std::make_unique<PlayerModel>(data);
    }
    std::map<std::string, int> Countdowns() const { return data->EventTime; }
};

TEST_F(PlayerCountdownTest, BuildsItsOneWorldOverTheFirstRecord) {
    ASSERT_EQ(player->WorldModels.size(), 1u);
    EXPECT_EQ(player->WorldModels[0]->ID, 1);
    // The world points into the player's record, so its changes land in the data that gets saved.
    EXPECT_EQ(player->WorldModels[0]->Info, &data->WorldInfos[0]);
}

struct AwayCase {
    const char* name;
    float seconds;
    std::map<std::string, int> after;
};

class CountdownsAfterReturn : public PlayerCountdownTest, public ::testing::WithParamInterface<AwayCase> {};

// Away time is cut to whole seconds, so 2.9 lowers Box from 3 to 1, and a negative time changes
// nothing. The huge value does not fit an int, so it has to be limited before any conversion.
TEST_P(CountdownsAfterReturn, DropTheFractionAndStopAtZero) {
    EvtDispatcher::Trigger(Events::OnOfflineBack, GetParam().seconds);
    EXPECT_EQ(Countdowns(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CountdownsAfterReturn,
    ::testing::Values(AwayCase{"Fraction", 2.9f, {{"Box", 1}, {"Card", 98}, {"Done", 0}}},
                      AwayCase{"LongerThanLeft", 10.0f, {{"Box", 0}, {"Card", 90}, {"Done", 0}}},
                      AwayCase{"ClockWentBack", -3600.0f, {{"Box", 3}, {"Card", 100}, {"Done", 0}}},
                      AwayCase{"Huge", 1e12f, {{"Box", 0}, {"Card", 0}, {"Done", 0}}}),
    [](const ::testing::TestParamInfo<AwayCase>& c) { return std::string(c.param.name); });

TEST_F(PlayerCountdownTest, EachTickLowersByOneSecondAndDestructionStopsListening) {
    // Four ticks against a Box of 3 show that the last one leaves it at 0.
    for (int i = 0; i < 4; ++i) EvtDispatcher::Trigger(Events::OnTimeChange);
    EXPECT_EQ(Countdowns(), (std::map<std::string, int>{{"Box", 0}, {"Card", 96}, {"Done", 0}}));
    player.reset();
    EvtDispatcher::Trigger(Events::OnTimeChange);
    EvtDispatcher::Trigger(Events::OnOfflineBack, 50.0f);
    // Still 96: a player that kept listening would have taken off one second and then fifty more.
    EXPECT_EQ(data->EventTime.at("Card"), 96);
}

}  // namespace
