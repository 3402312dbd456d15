#include "DayTaskFixture.h"

#include "engine/Sprite.h"

#include <gtest/gtest.h>

// Each row shows its task: the text with the target highlighted, the reward and its currency, the
// progress, and the actions its state allows. The screen raises the currency bar while it is open.
TEST_F(DayTaskTest, RowsShowTheirTasksAndTheCurrencyBarRises) {
    DayTaskPanel* panel = OpenTasks();
    EXPECT_EQ(CurrencyOrder(), MainPanel::kRaisedCurrencyOrder);
    EXPECT_EQ(panel->Text_TitleTmp->text(), "每日任务");

    // Finished and unpaid: Get without Double (an ordinary task), the full bar, the badge.
    EXPECT_EQ(RowText(panel, 0, "Info"), "升级体型<color=#ffbe0f>2</color>次");
    EXPECT_EQ(RowText(panel, 0, "RewardNum"), "+300");
    EXPECT_EQ(RowText(panel, 0, "Progress/ProgressScale"), "2 / 2");
    EXPECT_TRUE(RowShows(panel, 0, "Progress/ProgressFull"));
    EXPECT_TRUE(RowShows(panel, 0, "Get"));
    EXPECT_FALSE(RowShows(panel, 0, "Get/Double"));
    EXPECT_FALSE(RowShows(panel, 0, "ADButton"));
    EXPECT_TRUE(RowShows(panel, 0, "RedPoint/Icon"));
    EXPECT_FALSE(RowShows(panel, 0, "Hide"));

    // Running: the video button, no reward to take, no badge.
    EXPECT_EQ(RowText(panel, 1, "Progress/ProgressScale"), "0 / 3");
    EXPECT_TRUE(RowShows(panel, 1, "ADButton"));
    EXPECT_FALSE(RowShows(panel, 1, "ADButton/ADScale"));
    EXPECT_FALSE(RowShows(panel, 1, "Get"));
    EXPECT_FALSE(RowShows(panel, 1, "RedPoint/Icon"));

    // The special task counts the player's videos and pays diamonds.
    EXPECT_EQ(RowText(panel, 2, "ADButton/ADScale"), "0/3");
    EXPECT_EQ(RowText(panel, 2, "RewardNum"), "+100");
    const auto* icon = RowPart(panel, 2, "Icon")->gameObject()->GetComponent<eng::Image>();
    ASSERT_TRUE(icon && icon->sprite());
    EXPECT_EQ(icon->sprite(), eng::Resources::Load<eng::Sprite>(DataContral::Config.CurrencyIcons[static_cast<int>(CurrencyType::Diamond)]));

    EXPECT_TRUE(Shown(main, "Root/Middle/Other/Task/RedPoint"));
    Click(panel->CloseBtn.get());
    EXPECT_EQ(ui->Get<DayTaskPanel>(), nullptr);
    EXPECT_LT(CurrencyOrder(), MainPanel::kRaisedCurrencyOrder);
}

// The special task completes on the player's third video ever; an ordinary one on its first; a
// video not watched to the end changes nothing.
TEST_F(DayTaskTest, VideoCompletionCountsTheSpecialTasksVideos) {
    struct Case {
        int row;
        int countBefore;
        eng::AdMode mode;
        std::vector<bool> finishedAfterEach;
        int countAfter;
    };
    const std::vector<Case> cases{
        {2, 0, eng::AdMode::Ready, {false, false, true}, 3},
        {2, 1, eng::AdMode::Ready, {false, true}, 3},
        {2, 3, eng::AdMode::Ready, {true}, 4},  // reached 3 on an earlier day
        {2, 1, eng::AdMode::Skip, {false}, 1},
        {1, 0, eng::AdMode::Ready, {true}, 0},
    };
    ReadyBridge();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " from " << c.countBefore << " videos");
        SetTasks({1, 5, 10}, {2, 0, 1});
        SetSpecialVideos(c.countBefore);
        eng::AdSystem::Get().SetMode(c.mode);
        DayTaskPanel* panel = OpenTasks();
        for (std::size_t v = 0; v < c.finishedAfterEach.size(); ++v) {
            WatchRowVideo(panel, c.row);
            EXPECT_EQ(Task(c.row).IsFinish(), c.finishedAfterEach[v]) << "after video " << v + 1;
            EXPECT_EQ(RowShows(panel, c.row, "Get"), c.finishedAfterEach[v]);
            EXPECT_EQ(RowShows(panel, c.row, "ADButton"), !c.finishedAfterEach[v]);
        }
        EXPECT_EQ(SpecialVideos(), c.countAfter);
        if (c.row == 2) {
            EXPECT_EQ(RowText(panel, 2, "ADButton/ADScale"), std::to_string(c.countAfter) + "/3");
        }
        ui->Close<DayTaskPanel>(true);
        ui->Close<MainPanel>(true);
        Frames(1);
    }
}

// Get pays the reward once, through the coin flight, and the row is veiled; the badges go out.
TEST_F(DayTaskTest, RewardPaysOnceAndDropsTheBadges) {
    DayTaskPanel* panel = OpenTasks();
    Click(RowPart(panel, 0, "Get"));
    EXPECT_TRUE(Task(0).IsGetReward());
    EXPECT_TRUE(RowShows(panel, 0, "Hide"));
    EXPECT_FALSE(RowShows(panel, 0, "Get"));
    EXPECT_FALSE(RowShows(panel, 0, "RedPoint/Icon"));
    EXPECT_FALSE(Shown(main, "Root/Middle/Other/Task/RedPoint"));
    EXPECT_EQ(RedPointTree::Inst().GetRedPointCnt("Root|DayTask"), 0);
    panel->Items[0]->TryGetReward();
    Run(1.3);
    EXPECT_FLOAT_EQ(Coins(), 300.0f);
}

// Double pays twice for a watched video, once; while the video is out the row takes no other
// choice and the screen does not close.
TEST_F(DayTaskTest, DoubleRewardPaysTwiceOnceWhileGetWaits) {
    SetTasks({1, 5, 10}, {2, 0, 8});
    ReadyBridge();
    DayTaskPanel* panel = OpenTasks();
    ASSERT_TRUE(RowShows(panel, 2, "Get/Double"));
    const float before = Diamonds();
    Click(RowPart(panel, 2, "Get/Double"));
    ASSERT_TRUE(panel->Items[2]->IsVideoPending());
    panel->Items[2]->TryGetReward();
    panel->CloseBtnCB();
    EXPECT_FALSE(Task(2).IsGetReward());
    EXPECT_NE(ui->Get<DayTaskPanel>(), nullptr);
    WatchVideo();
    Run(1.3);
    EXPECT_FLOAT_EQ(Diamonds(), before + 200.0f);
    EXPECT_TRUE(RowShows(panel, 2, "Hide"));
    panel->Items[2]->DoubleBtnCB();
    WatchVideo();
    Run(1.3);
    EXPECT_FLOAT_EQ(Diamonds(), before + 200.0f);
}

// A new day while the screen is open: the rows show the new tasks, and a video asked for a task
// the day replaced completes nothing.
TEST_F(DayTaskTest, NewDayRedrawsTheOpenScreen) {
    ReadyBridge();
    DayTaskPanel* panel = OpenTasks();
    RunReal(SdkTest::TestSettings().loadDelay + 0.1);
    Click(RowPart(panel, 1, "ADButton"));
    ASSERT_TRUE(panel->Items[1]->IsVideoPending());
    EvtDispatcher::Trigger(Events::OnNewDay);
    WatchVideo();
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(testing::Message() << "row " << row);
        EXPECT_EQ(RowText(panel, row, "Info"), Task(row).GetInfoTxt());
        EXPECT_EQ(RowText(panel, row, "Progress/ProgressScale"), Task(row).GetPercentage());
        EXPECT_FALSE(Task(row).IsFinish());
        EXPECT_FALSE(RowShows(panel, row, "Get"));
    }
    EXPECT_TRUE(Task(2).IsSpecialTask());
}
