/*
 * Checks the runner HUD's size arithmetic, its texts and its two animations. SizeProgress is
 * called directly with a table of numbers; the other tests open a live panel through OpenHud, call
 * one of its methods and step game time with Run before reading widgets. The waits add up within a
 * test, so a changed wait shifts the checks after it.
 */
#include "GameScreensFixture.h"

#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/WidgetLookup.h"
#include "model/RunGameModel.h"
#include "ui/screens/RunGamePanel.h"

namespace {

class RunGamePanelTest : public GameScreensTest {
public:
    RunGamePanel* OpenHud() {
        RunGamePanel* hud = ui->Add<RunGamePanel>();
        EXPECT_NE(hud, nullptr);
        Frames(1);
        return hud;
    }
};

// The expected values follow (lv - 1 + exp / maxExp) / (target - 1), held within 0 to 1. Level 3
// with 12/24 toward 6 gives (2 + 0.5) / 5 = 0.5; a target of 1 would divide by zero and counts as
// reached.
TEST_F(RunGamePanelTest, SizeProgressCountsLevelsAndTheBarTowardTheTarget) {
    struct Case {
        float lv, exp, maxExp, target, progress;
    };
    const Case cases[] = {
        {1, 0, 12, 6, 0.0f},      // the start
        {1, 6, 12, 6, 0.1f},      // half the first bar of five
        {3, 12, 24, 6, 0.5f},
        {6, 0, 50, 6, 1.0f},      // the target reached
        {9, 30, 60, 6, 1.0f},     // beyond it
        {0, 0, 12, 6, 0.0f},      // never below 0
        {4, 5, 0, 6, 0.6f},       // a bar of no length counts as empty
        {1, 0, 12, 1, 1.0f},      // a target of level 1 is there from the start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lv << " " << c.exp << "/" << c.maxExp << " of " << c.target);
        EXPECT_NEAR(RunGamePanel::SizeProgress(c.lv, c.exp, c.maxExp, c.target), c.progress, 1e-5);
    }
}

TEST_F(RunGamePanelTest, RefreshShowsTheLevelTheBarAndTheProgressTowardTheBoss) {
    RunGamePanel* hud = OpenHud();
    const float target = DataContral::RunGame()->TargetLV();
    // The expected value below is (2 - 1 + 9/18) / (target - 1); a target of 2 would make it 1.5,
    // which the cap at 1 hides.
    ASSERT_GT(target, 2.0f);
    hud->RefreshProgress(2, 9, 18);
    EXPECT_EQ(hud->LVTmp->text(), "LV.2");
    EXPECT_NEAR(hud->ExpProgress, 1.5f / (target - 1.0f), 1e-5);
    const auto* scale = eng::WidgetLookup::Find<eng::Text>(*hud->transform(), "Root/PlayerInfo/EXPProgress/ProgressScale");
    ASSERT_NE(scale, nullptr);
    EXPECT_EQ(scale->text(), "9/18");
}

TEST_F(RunGamePanelTest, LevelUpBannerPopsFadesAndIsNotRestartedWhileShowing) {
    RunGamePanel* hud = OpenHud();
    eng::GameObject* big = hud->BigImg->gameObject();
    EXPECT_FALSE(big->activeSelf());
    hud->LevelUp();
    EXPECT_TRUE(big->activeSelf());
    Run(0.3);
    EXPECT_NEAR(big->transform()->localScale().x, 1.0f, 0.02f);
    Run(0.5);
    hud->LevelUp();  // still showing: nothing new starts
    // This is 1.08 s after the first call: nearly faded, yet active. A restart at 0.8 s would
    // leave the banner showing at the last check, at 1.23 s.
    Run(0.28);
    EXPECT_LT(hud->BigImg->color().a, 0.2f);
    EXPECT_TRUE(big->activeSelf());
    Run(0.15);
    EXPECT_FALSE(big->activeSelf());
}

TEST_F(RunGamePanelTest, PlayerInfoMovesToItsRunningPlace) {
    RunGamePanel* hud = OpenHud();
    EXPECT_LT(hud->PlayerInfoTra->localPosition().y, -100.0f);
    hud->ChangePlayerInfoPos();
    // The extra 0.05 s lets the move end before its final position is compared.
    Run(RunGamePanel::kMoveSeconds + 0.05);
    EXPECT_NEAR(hud->PlayerInfoTra->localPosition().y, 0.0f, 1e-3);
}

}  // namespace
