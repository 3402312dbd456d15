/*
 * Times the loading bar from Show to its callback. For a show of 1.5 s the bar is full at 1.45 s,
 * and the panel closes at 1.5 s before the callback runs. The tests add up short runs to stand on
 * either side of these moments, then repeat this with game time stopped and with a second Show on
 * the open panel.
 */
#include "GameScreensFixture.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Slider.h"
#include "engine/Time.h"
#include "ui/screens/LoadPanel.h"

// The loading bar over its shipped layout, in frames of 1/120 s.
class LoadPanelTest : public GameScreensTest {
public:
    LoadPanel* Open() {
        LoadPanel* panel = ui->Add<LoadPanel>();
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    bool IsOpen() const { return ui->Get<LoadPanel>() != nullptr; }
};

TEST_F(LoadPanelTest, OpensAboveThePanelsAndTheRaisedLayersWithItsResetButtonHidden) {
    LoadPanel* panel = Open();
    ASSERT_TRUE(panel && panel->Progress && panel->ResetBtn);
    EXPECT_EQ(panel->GetCurrentSortLayer(), LoadPanel::kSortOrder);
    EXPECT_EQ(panel->gameObject()->GetComponent<eng::Canvas>()->sortingOrder(), 1000);
    EXPECT_FALSE(panel->ResetBtn->gameObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(panel->Progress->value(), 0.0f);
}

TEST_F(LoadPanelTest, FillsByTheLastTwentiethAndClosesOnTimeThenCallsBack) {
    LoadPanel* panel = Open();
    int called = 0;
    panel->Show(1.5f, [&] {
        ++called;
        EXPECT_FALSE(IsOpen()) << "the callback comes after the close";
    });
    const eng::Slider* bar = panel->Progress.get();
    Run(0.75);
    EXPECT_NEAR(bar->value(), 0.75f / 1.45f, 0.02f);
    Run(0.65);  // 1.40 s
    EXPECT_LT(bar->value(), 0.99f);
    Run(0.05);  // 1.45 s
    // One frame of slack, as the sum of the frame times may fall just short of the mark.
    Frames(1);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(called, 0);
    Run(0.05);  // 1.5 s
    Frames(1);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(called, 1);
    Run(1.0);
    EXPECT_EQ(called, 1);
}

TEST_F(LoadPanelTest, StandsStillWhileTheGameIsPaused) {
    LoadPanel* panel = Open();
    bool called = false;
    panel->Show(1.5f, [&] { called = true; });
    Run(0.5);
    const float before = panel->Progress->value();
    eng::Time::set_timeScale(0);
    // Run counts frames, so it still ends at time scale 0; a bar on real time would have closed by
    // now.
    Run(3.0);
    EXPECT_FLOAT_EQ(panel->Progress->value(), before);
    EXPECT_TRUE(IsOpen());
    eng::Time::set_timeScale(1);
    Run(0.95);  // 1.45 s of game time
    EXPECT_TRUE(IsOpen());
    EXPECT_FALSE(called);
    Run(0.1);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(called);
}

TEST_F(LoadPanelTest, ASecondShowRestartsTheBarAndKeepsTheFirstCallback) {
    LoadPanel* panel = Open();
    std::vector<int> called;
    panel->Show(1.5f, [&] { called.push_back(1); });
    Run(1.0);
    // The panel is still open, and the bar read through the old pointer below shows the restart:
    // 0.6 / 1.45 is about 0.41, where the first show would have closed at 1.5 s.
    ui->Add<LoadPanel>()->Show(1.5f, [&] { called.push_back(2); });
    Run(0.6);  // past the first close
    EXPECT_TRUE(IsOpen());
    EXPECT_LT(panel->Progress->value(), 0.5f);
    Run(1.0);
    EXPECT_FALSE(IsOpen());
    // The replaced show's callback is not lost; both run after the one close, in the order they
    // were given.
    EXPECT_EQ(called, (std::vector<int>{1, 2}));
}
