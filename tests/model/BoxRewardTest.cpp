/*
 * Checks how a box reward describes itself and how it pays out. The text cases build a reward from
 * a type and a value and compare its display strings and icon size with a table row. The payout
 * tests put recording objects into ModelHooks, call GetReward with a multiplier, then clear the
 * hook and pay again. Without a game the bonus is dropped with a log entry, while coins without a
 * flight go straight into the save.
 */
#include "ProgressionFixture.h"
#include "model/BoxReward.h"

namespace {

struct TextCase {
    const char* label;
    BoxRewardType type;
    float value;
    const char* name;
    const char* valueStr;
    const char* icon;
    float iconSize;
};

class BoxRewardTexts : public ::testing::TestWithParam<TextCase> {};

TEST_P(BoxRewardTexts, NameValueAndIcon) {
    const TextCase& c = GetParam();
    const BoxReward reward(c.type, c.value);
    EXPECT_EQ(reward.Name(), c.name);
    EXPECT_EQ(reward.ValueStr(), c.valueStr);
    EXPECT_EQ(reward.Icon(), c.icon);
    EXPECT_EQ(reward.IconSize(), c.iconSize);
}

// The cast of 9 stands for a type with no entry: it must give empty texts and a size of 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoxRewardTexts,
    ::testing::Values(TextCase{"Speed", BoxRewardType::Speed, 0.2f, "速度", "+20%", "Icon/Attribute/AddMoveSpeedScale", 1},
                      TextCase{"Exp", BoxRewardType::EXP, 0.15f, "经验", "+15%", "Icon/Attribute/AddEXPScale", 1},
                      TextCase{"Time", BoxRewardType::GameTime, 4, "时间", "+4", "Icon/Attribute/GameTime", 1},
                      TextCase{"Coin", BoxRewardType::Coin, 1500, "金币", "+1.5K", "Icon/Attribute/Coin", 0.7f},
                      TextCase{"Unknown", static_cast<BoxRewardType>(9), 3, "", "", "", 1}),
    [](const ::testing::TestParamInfo<TextCase>& c) { return std::string(c.param.label); });

class BoxRewardPayout : public ProgressionTest {};

TEST_F(BoxRewardPayout, BonusesGoToTheRunningGame) {
    RecordingGame game;
    ModelHooks::GameBonus = &game;
    // The argument multiplies the value, so 0.2 paid twice over reaches the game as 0.4.
    BoxReward(BoxRewardType::Speed, 0.2f).GetReward(2);
    BoxReward(BoxRewardType::EXP, 0.1f).GetReward(1);
    BoxReward(BoxRewardType::GameTime, 4).GetReward(1);
    EXPECT_FLOAT_EQ(game.speed, 0.4f);
    EXPECT_FLOAT_EQ(game.exp, 0.1f);
    EXPECT_FLOAT_EQ(game.seconds, 4);
    ModelHooks::Clear(ModelHooks::GameBonus, &game);
    // With the hook cleared, seconds must stay at 4 and not become 8.
    BoxReward(BoxRewardType::GameTime, 4).GetReward(1);
    EXPECT_FLOAT_EQ(game.seconds, 4);
    EXPECT_TRUE(LogContains("no game is running"));
}

TEST_F(BoxRewardPayout, CoinsFlyFromTheOriginOrAreCreditedAtOnce) {
    RecordingFlight flight;
    ModelHooks::CurrencyFlight = &flight;
    BoxReward reward(BoxRewardType::Coin);
    reward.SetValue(150);
    reward.GetReward(3);
    ASSERT_EQ(flight.flights.size(), 1u);
    EXPECT_EQ(flight.flights[0].type, CurrencyType::Coin);
    EXPECT_EQ(flight.flights[0].amount, 450);
    EXPECT_EQ(flight.flights[0].icons, 15);
    EXPECT_EQ(flight.flights[0].from, glm::vec3(0.0f));
    EXPECT_EQ(Save().Currency[0], 0);  // the flight credits when it lands

    ModelHooks::Clear(ModelHooks::CurrencyFlight, &flight);
    auto& changes = Record(Events::OnCurrencyChange);
    // 150 times 2 is credited directly as 300, in one change event.
    reward.GetReward(2);
    EXPECT_EQ(Save().Currency[0], 300);
    EXPECT_EQ(changes.calls.size(), 1u);
}

}  // namespace
