/*
 * Builds GameModel over a stored record and checks how its constructor decides that a new day has
 * begun. Each test pins the clock, starts recording OnNewDay and only then constructs the model,
 * because the decision and the event both happen during construction. The outcome is read from the
 * model, from the GameInfo it shares with the test, and from the recorded calls.
 */
#include "ModelFixture.h"
#include "model/GameModel.h"

namespace {

// 2023-12-31 23:59:00 UTC.
constexpr std::int64_t kNewYearsEve = 1704067140;

class GameModelTest : public ModelTest {};

TEST_F(GameModelTest, FirstStartIsDayOneAndNewDay) {
    auto& newDay = Record(Events::OnNewDay);
    auto info = std::make_shared<GameInfo>();
    GameModel model(info);
    // A record with no earlier check counts as a new day, so the very first start already raises
    // the event.
    EXPECT_TRUE(model.isNewDay);
    EXPECT_EQ(info->GameDays, 1);
    EXPECT_EQ(info->LastDayData, kStart);
    EXPECT_EQ(model.LastDayData, kStart);
    EXPECT_EQ(newDay.calls.size(), 1u);
}

struct DayCase {
    const char* name;
    const char* zone;
    std::int64_t last;  // the stored day check
    std::int64_t now;
    bool newDay;
};

class DayCheck : public GameModelTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DayCheck, NewDayIsAChangeOfLocalDate) {
    const DayCase& c = GetParam();
    SetZone(c.zone);
    WallClock::Pin(c.now);
    auto& newDay = Record(Events::OnNewDay);
    auto info = std::make_shared<GameInfo>();
    info->LastDayData = c.last;
    // Five days are already counted, so a new day shows as 6 and anything else leaves 5.
    info->GameDays = 5;
    GameModel model(info);
    EXPECT_EQ(model.isNewDay, c.newDay);
    EXPECT_EQ(info->GameDays, c.newDay ? 6 : 5);
    // The stored check follows the clock even when no day is counted, including when the clock
    // went back.
    EXPECT_EQ(info->LastDayData, c.now);
    EXPECT_EQ(newDay.calls.size(), c.newDay ? 1u : 0u);
}

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;
constexpr std::int64_t kMidnight = 1710028800;  // 2024-03-10 00:00 UTC
constexpr std::int64_t kNoon = ModelTest::kStart;

// Only the local date matters, not the length of the gap: three days away take GameDays from 5 to
// 6, not to 8, and a date before the stored one counts nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, DayCheck,
    ::testing::Values(DayCase{"SameDay23HoursLater", "UTC0", kMidnight + 30 * 60, kMidnight + 23 * kHour + 30 * 60, false},
                      DayCase{"AcrossMidnight", "UTC0", kMidnight - 60, kMidnight + 60, true},
                      DayCase{"NewYear", "UTC0", kNewYearsEve, kNewYearsEve + 2 * 60, true},
                      DayCase{"ThreeDaysAwayCountsOnce", "UTC0", kNoon, kNoon + 3 * kDay, true},
                      DayCase{"ClockMovedBackADay", "UTC0", kNoon, kNoon - kDay, false},
                      DayCase{"ClockMovedBackAYear", "UTC0", kNoon, kNoon - 300 * kDay, false},
                      // 15:59 and 16:01 UTC are 23:59 and 00:01 at UTC+8: a new local day...
                      DayCase{"LocalMidnightEast", "CST-8", kMidnight + 16 * kHour - 60, kMidnight + 16 * kHour + 60, true},
                      // ...while 23:59 and 00:01 UTC fall on one local day there.
                      DayCase{"UtcMidnightIsNotLocal", "CST-8", kMidnight - 60, kMidnight + 60, false}),
    [](const ::testing::TestParamInfo<DayCase>& c) { return std::string(c.param.name); });

}  // namespace
