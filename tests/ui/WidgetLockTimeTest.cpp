/*
 * Checks LockTimeUI, which shows the time left until the next local midnight. The first test calls
 * the pure calculation with different zones, the second runs the widget on a pinned clock with the
 * GameSupport hub that drives its updates. The zone is set before each calculation because the
 * result depends on it.
 */
#include "WidgetFixture.h"

#include "engine/Text.h"
#include "ui/LockTimeUI.h"

namespace {

class WidgetLockTimeTest : public WidgetTest {};

// 2024-03-10 00:00:00 UTC.
constexpr std::int64_t kDay = 1710028800;

// In these zone strings the sign is reversed: "CST-8" lies eight hours ahead of UTC, "EST5" five
// hours behind. Exactly at midnight the answer is a full day, 86400, and not 0.
TEST_F(WidgetLockTimeTest, SecondsToTheNextLocalMidnight) {
    struct Case {
        const char* zone;
        std::int64_t at;
        int left;
    };
    const Case cases[] = {
        {"UTC0", kDay, 86400},
        {"UTC0", kDay + 12 * 3600, 43200},
        {"UTC0", kDay + 86399, 1},
        {"CST-8", kDay, 16 * 3600},                // 08:00 in UTC+8
        {"CST-8", kDay + 16 * 3600 - 30, 30},      // 23:59:30 in UTC+8
        {"EST5", kDay, 5 * 3600},                  // 19:00 the day before in UTC-5
    };
    for (const Case& c : cases) {
        ModelTest::SetZone(c.zone);
        EXPECT_EQ(LockTimeUI::SecondsToNextDay(c.at), c.left) << c.zone << " " << c.at;
    }
}

TEST_F(WidgetLockTimeTest, ShowsTheTimeLeftTodayAndCountsDownWithTheHub) {
    ModelTest::SetZone("CST-8");
    WallClock::Pin(kDay + 16 * 3600 - 30);  // 23:59:30 local
    // The hub must exist before the widget is spawned, so that there is something to register the
    // free update with.
    GameSupport* hub = MakeHub();
    eng::GameObject* go = Spawn("Lock", R"({"children": [{"name": "TimeValue", "text": {}}]})",
                                [](eng::GameObject& root) { root.AddComponent<LockTimeUI>(); });
    auto* lock = go->GetComponent<LockTimeUI>();
    ASSERT_TRUE(lock->TimeValue);
    EXPECT_EQ(lock->TimeValue->text(), "00:30");

    // Moves the pinned clock only; the text changes once the hub has run the widget's update.
    WallClock::Move(10);
    Frames(20);  // every bucket of the free update has run
    EXPECT_EQ(lock->TimeValue->text(), "00:20");

    eng::GameObject::Destroy(go);
    Frames(1);
    // An entry left in a bucket would call into the destroyed widget, so all of them must be
    // empty.
    for (const auto& bucket : hub->FreeUpdateList) EXPECT_EQ(bucket.size(), 0u);
}

}  // namespace
