/*
 * Exercises balances, rewards and size progress on a world that is never booted or loaded. SetUp
 * points the world at a record held by the fixture, so a test can seed or inspect that record
 * directly and act through the world's methods. Tests that check announcements start recording the
 * event first, then make the change and compare the recorded arguments with the request.
 */
#include "ModelFixture.h"
#include "model/DataContral.h"

#include <cmath>
#include <limits>

namespace {

// A world over its own record, with no sub-models.
class WorldModelTest : public ModelTest {
public:
    // Declared before world, so it is destroyed after it and the pointer set in SetUp stays valid
    // for the world's whole life.
    WorldInfo info;
    WorldModel world;
    void SetUp() override {
        ModelTest::SetUp();
        world.Info = &info;
    }
};

struct CurrencyCase {
    const char* name;
    CurrencyType type;
    float balance;
    float delta;
    float after;
};

class CurrencyChange : public WorldModelTest, public ::testing::WithParamInterface<CurrencyCase> {};

TEST_P(CurrencyChange, ClampsAtZeroAndReportsTheRequestedDelta) {
    const CurrencyCase& c = GetParam();
    // Writing the slot directly bypasses SetCurrency, so the one recorded call can come only from
    // the change under test.
    info.Currency[static_cast<std::size_t>(c.type)] = c.balance;
    auto& changes = Record(Events::OnCurrencyChange);
    world.SetCurrency(c.type, c.delta);
    EXPECT_EQ(world.GetCurrency(c.type), c.after);
    ASSERT_EQ(changes.calls.size(), 1u);
    ASSERT_EQ(changes.calls[0].size(), 2u);
    EXPECT_EQ(std::get<CurrencyType>(changes.calls[0][0]), c.type);
    // The event carries what was asked, not what was applied: with 30 held and a change of -50,
    // the balance stops at 0 but the report still says -50.
    EXPECT_EQ(std::get<float>(changes.calls[0][1]), c.delta);
}

INSTANTIATE_TEST_SUITE_P(Cases, CurrencyChange,
                         ::testing::Values(CurrencyCase{"SpendMoreThanHeld", CurrencyType::Coin, 30, -50, 0},
                                           CurrencyCase{"SpendExactly", CurrencyType::Diamond, 80, -80, 0},
                                           CurrencyCase{"Earn", CurrencyType::RunCoin, 5, 2.5f, 7.5f},
                                           CurrencyCase{"Spend", CurrencyType::Coin, 100, -40, 60}),
                         [](const ::testing::TestParamInfo<CurrencyCase>& c) { return std::string(c.param.name); });

TEST_F(WorldModelTest, IntOverloadAndBadChanges) {
    auto& changes = Record(Events::OnCurrencyChange);
    world.SetCurrency(0, 12);
    EXPECT_EQ(world.GetCurrency(CurrencyType::Coin), 12);
    EXPECT_EQ(std::get<CurrencyType>(changes.calls.at(0)[0]), CurrencyType::Coin);
    // Neither a slot outside the balances nor a change that is no number touches anything.
    world.SetCurrency(10, 5);
    world.SetCurrency(-1, 5);
    // Once added, NaN would turn every later sum into NaN, and infinity would survive any finite
    // spending, so both have to be turned away before the addition.
    world.SetCurrency(CurrencyType::Coin, std::numeric_limits<float>::quiet_NaN());
    world.SetCurrency(CurrencyType::Coin, std::numeric_limits<float>::infinity());
    EXPECT_EQ(world.GetCurrency(CurrencyType::Coin), 12);
    EXPECT_EQ(world.GetCurrency(10), 0);
    EXPECT_EQ(changes.calls.size(), 1u);
    EXPECT_TRUE(LogContains("no currency slot 10"));
}

TEST_F(WorldModelTest, EnoughIncludesTheWholeBalance) {
    // Relies on a fresh record holding 80 diamonds: a price equal to the balance passes, half a
    // unit more does not. A price of 0 passes even with no coins.
    EXPECT_TRUE(world.IsCurrencyEnough(CurrencyType::Diamond, 80));
    EXPECT_FALSE(world.IsCurrencyEnough(CurrencyType::Diamond, 80.5f));
    EXPECT_TRUE(world.IsCurrencyEnough(CurrencyType::Coin, 0));
}

TEST_F(WorldModelTest, RewardsAndSizeProgress) {
    EXPECT_EQ(world.GetReward(CurrencyType::Coin), 1000);
    EXPECT_EQ(world.GetReward(CurrencyType::Diamond), 0);
    EXPECT_TRUE(info.RewardNum.contains(CurrencyType::Diamond));  // made at 0
    world.SetReward(CurrencyType::Coin, 440);
    EXPECT_EQ(info.RewardNum[CurrencyType::Coin], 440);
    world.SetMaxSizeProgress(0.6f);
    // The setter keeps a running maximum, so 0.4 after 0.6 changes nothing.
    world.SetMaxSizeProgress(0.4f);
    EXPECT_EQ(world.MaxSizeProgress(), 0.6f);
}

// The fixture's own world exists here, yet CurrentWorld() is null: constructing a WorldModel does
// not register it with the hub.
TEST_F(WorldModelTest, HubAccessorsAreNullBeforeLoad) {
    EXPECT_EQ(DataContral::CurrentWorld(), nullptr);
    EXPECT_EQ(DataContral::CurrentLevel(), nullptr);
    EXPECT_EQ(DataContral::Equip(), nullptr);
    EXPECT_EQ(DataContral::RunGame(), nullptr);
}

}  // namespace
