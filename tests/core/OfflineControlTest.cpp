/*
 * Drives the measuring of time away with a pinned clock. GameInfo's OfflineTime holds the last
 * stamp: Init and a regained focus compare it with the clock and send the difference through
 * OnOfflineBack, while OnTimeChange only renews it. Init has to run first, since it takes the game
 * data that the other calls work on. The fixture's listeners collect the reports in away and count
 * day changes in newDays.
 */
#include "HubFixture.h"
#include "core/OfflineControl.h"

namespace {

class OfflineControlTest : public HubTest {
public:
    OfflineControl* offline = nullptr;
    std::vector<float> away;
    int newDays = 0;
    void SetUp() override {
        HubTest::SetUp();
        offline = MakePersistent<OfflineControl>("OfflineControl");
        // Added after HubTest::SetUp, which clears the dispatcher and would drop them.
        EvtDispatcher::AddListener(Events::OnOfflineBack,
                                   EvtListener(this, 0, [this](EvtArgs a) { away.push_back(std::get<float>(a[0])); }));
        EvtDispatcher::AddListener(Events::OnNewDay, EvtListener(this, 1, [this](EvtArgs) { ++newDays; }));
    }
    GameInfo& game() { return *DataContral::gameData; }
};

TEST_F(OfflineControlTest, FirstRunStampsAndRaisesNothing) {
    EXPECT_EQ(OfflineControl::Inst, offline);
    offline->Init();
    EXPECT_TRUE(offline->IsInit);
    EXPECT_EQ(offline->Data, DataContral::gameData);
    EXPECT_EQ(game().OfflineTime, WallClock::Now());
    EXPECT_EQ(offline->OfflineTime, 0);
    EXPECT_TRUE(away.empty());
    // 31 days of January, 29 of February and 10 of March make 70.
    EXPECT_EQ(game().Day, 70);  // 10 March of a leap year
}

TEST_F(OfflineControlTest, AReturnReportsTheSecondsAwayEvenWhenTheClockWentBack) {
    struct Case {
        std::int64_t stampAgo;
        // A stamp equal to the current time still counts as a return and reports 0, unlike the
        // first run, which reports nothing.
        float reported;
    } cases[] = {{3 * 86400, 259200.0f}, {-3600, -3600.0f}, {0, 0.0f}};
    for (const Case& c : cases) {
        game().OfflineTime = WallClock::Now() - c.stampAgo;
        away.clear();
        offline->Init();
        ASSERT_EQ(away.size(), 1u);
        EXPECT_EQ(away[0], c.reported);
        EXPECT_EQ(offline->OfflineTime, c.reported);
        EXPECT_EQ(game().OfflineTime, WallClock::Now());
    }
    EXPECT_TRUE(LogContains("Offline-3600"));
}

TEST_F(OfflineControlTest, TicksStampTheTimeAndFocusMeasuresFromTheLastOne) {
    offline->Init();
    WallClock::Move(5);
    // The tick moves the stamp forward, so the later focus reports 90 seconds and not 95.
    EvtDispatcher::Trigger(Events::OnTimeChange);
    EXPECT_EQ(game().OfflineTime, WallClock::Now());
    EXPECT_EQ(offline->GetOfflineTime(), 0.0);
    WallClock::Move(90);
    EXPECT_EQ(offline->GetOfflineTime(), 90.0);
    engine->NotifyFocus(false);
    EXPECT_TRUE(away.empty());
    engine->NotifyFocus(true);
    EXPECT_EQ(away, std::vector<float>{90.0f});
}

TEST_F(OfflineControlTest, FocusBeforeInitIsIgnored) {
    // Without the Init guard this stamp would be reported as 100 seconds away.
    game().OfflineTime = WallClock::Now() - 100;
    engine->NotifyFocus(true);
    EXPECT_TRUE(away.empty());
    EXPECT_EQ(offline->GetOfflineTime(), 0.0);  // Data is only taken at Init
}

TEST_F(OfflineControlTest, ReturningOnALaterDayRunsTheDayCheck) {
    // Building the model already raises OnNewDay once, so the listener must be registered before
    // this.
    DataContral::Game = std::make_shared<GameModel>(DataContral::gameData);
    ASSERT_EQ(newDays, 1);  // the first start
    offline->Init();
    WallClock::Move(6 * 3600);  // 18:00, the same day
    engine->NotifyFocus(true);
    EXPECT_EQ(newDays, 1);
    WallClock::Move(6 * 3600 + 60);  // 00:01 the next day
    engine->NotifyFocus(true);
    EXPECT_EQ(newDays, 2);
    EXPECT_EQ(game().GameDays, 2);
    EXPECT_EQ(game().Day, 71);
    // One report for each regained focus; Init added none because it was a first run.
    EXPECT_EQ(away.size(), 2u);
}

}  // namespace
