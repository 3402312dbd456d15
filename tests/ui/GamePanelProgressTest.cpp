/*
 * Checks what the HUD draws from the player's growth: the size bar with its two markers, the level
 * and experience texts, and the level-up and finish banners. The bar tests feed RefreshProgress
 * with a level and experience and compare the fill and marker positions with values worked out
 * from the level's target size. The banner tests step time in small runs and look at scale, alpha
 * and visibility between them. One call moves both the current marker and, through the world
 * model, the best one.
 */
#include "GameScreensFixture.h"

#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "model/LevelModel.h"

namespace {

// Opens a HUD with 60 seconds on the clock and keeps the current level's target size, from which
// the tests derive the expected progress.
class GamePanelProgressTest : public GameScreensTest {
public:
    void SetUp() override {
        GameScreensTest::SetUp();
        SetGameTime(60.0f);
        hud = ui->Add<GamePanel>();
        ASSERT_NE(hud, nullptr);
        target = DataContral::CurrentLevel()->TargetLV();
        // Progress is divided by target - 1, so a target of 1 would leave nothing to divide by.
        ASSERT_GE(target, 2.0f);
    }
    float Fill() const { return hud->ProgressValueImg->fillAmount(); }
    float MarkerX(const eng::Ref<eng::RectTransform>& marker) const { return marker->anchoredPosition().x; }
    // Where a marker stands for a progress 0..1.
    float XFor(float progress) const { return hud->ProgressWidth * progress - hud->ProgressWidth / 2.0f; }

    GamePanel* hud = nullptr;
    float target = 0.0f;
};

TEST_F(GamePanelProgressTest, TheBarRunsFromLevelOneToTheLevelsTargetSize) {
    // With a width of 0 each expected marker position would be 0 and the checks below would prove
    // nothing.
    ASSERT_GT(hud->ProgressWidth, 100.0f) << "read from the layout";
    struct Case {
        float lv, exp, maxExp, progress;
    };
    const float t = target;
    // Progress is (lv + exp / maxExp - 1) / (target - 1), held at 1 above the target. Level 2 with
    // 50 of 100 counts as 2.5, which is 1.5 above the start.
    const Case cases[] = {
        {1.0f, 0.0f, 100.0f, 0.0f},                            // the start: empty
        {2.0f, 50.0f, 100.0f, 1.5f / (t - 1.0f)},              // part-way, experience counts
        {t, 0.0f, 100.0f, 1.0f},                               // at the target: full
        {t + 2.0f, 10.0f, 100.0f, 1.0f},                       // beyond it stays full
        {1.0f, 10.0f, 0.0f, 0.0f},                             // no bar to fill: no experience
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lv " << c.lv << ", " << c.exp << "/" << c.maxExp);
        hud->RefreshProgress(c.lv, c.exp, c.maxExp);
        EXPECT_NEAR(Fill(), c.progress, 1e-5f);
        EXPECT_NEAR(hud->ExpProgress, c.progress, 1e-5f);
        EXPECT_NEAR(MarkerX(hud->CurrentImg), XFor(c.progress), 1e-3f);
    }
}

TEST_F(GamePanelProgressTest, TheBestSizeIsKeptByTheWorldAndOnlyRises) {
    WorldModel* world = DataContral::CurrentWorld();
    hud->RefreshProgress(3.0f, 25.0f, 100.0f);
    EXPECT_FLOAT_EQ(world->MaxSizeProgress(), 3.25f);
    EXPECT_EQ(hud->CurrentProgressTmp->text(), "3.25");
    EXPECT_EQ(hud->MaxProgressTmp->text(), "3.25");

    hud->RefreshProgress(2.0f, 0.0f, 100.0f);  // smaller again (a lost level)
    EXPECT_FLOAT_EQ(world->MaxSizeProgress(), 3.25f);
    EXPECT_EQ(hud->CurrentProgressTmp->text(), "2");
    EXPECT_EQ(hud->MaxProgressTmp->text(), "3.25");
    // Both markers count from level 1, so the best size 3.25 stands at 2.25 and the current size 2
    // at 1.
    EXPECT_NEAR(MarkerX(hud->MaxImg), XFor(2.25f / (target - 1.0f)), 1e-3f) << "the best marker stays";
    EXPECT_NEAR(MarkerX(hud->CurrentImg), XFor(1.0f / (target - 1.0f)), 1e-3f);
}

TEST_F(GamePanelProgressTest, ShowsTheLevelAndThePlayersLevelAndExperience) {
    EXPECT_EQ(hud->LevelTmp->text(), std::to_string(DataContral::CurrentLevel()->ID()));
    hud->RefreshProgress(4.0f, 30.0f, 120.0f);
    EXPECT_EQ(hud->LVTmp->text(), "LV.4");
    ASSERT_TRUE(hud->EXPProgress);
    EXPECT_EQ(hud->EXPProgress->ProgressScaleTmp->text(), "30/120");
    EXPECT_FLOAT_EQ(hud->EXPProgress->ProgressValueSld->value(), 0.25f);
}

TEST_F(GamePanelProgressTest, TheLevelUpBannerPopsFadesAndGoesAndIsNotRestartedWhileUp) {
    eng::GameObject* big = hud->BigImg->gameObject();
    eng::Transform* tra = big->transform();
    ASSERT_FALSE(big->activeSelf());
    hud->LevelUp();
    EXPECT_TRUE(big->activeSelf());
    EXPECT_FLOAT_EQ(tra->localScale().x, 0.1f);
    Run(0.35);
    EXPECT_NEAR(tra->localScale().x, 1.0f, 1e-3f);
    // At 0.35 s the banner has grown to full size; a restart would throw the scale back to 0.1 and
    // delay the fade checked below.
    hud->LevelUp();
    EXPECT_NEAR(tra->localScale().x, 1.0f, 1e-3f) << "a level-up while it is up changes nothing";
    Run(0.2);
    EXPECT_FLOAT_EQ(hud->BigImg->color().a, 1.0f);
    Run(0.6);
    EXPECT_NEAR(hud->BigImg->color().a, 0.0f, 1e-3f);
    EXPECT_TRUE(big->activeSelf());
    Run(0.1);
    EXPECT_FALSE(big->activeSelf());
}

TEST_F(GamePanelProgressTest, ABannerLeftUpByStoppedRoutinesIsShownAfresh) {
    eng::GameObject* big = hud->BigImg->gameObject();
    hud->LevelUp();
    Run(0.9);  // fading
    hud->StopAllRoutines();  // as the time-out does
    // Nothing is left to hide the banner, so it stays active and half faded. The next LevelUp must
    // not mistake that for a banner still playing, or none would ever show again.
    Run(2.0);
    ASSERT_TRUE(big->activeSelf()) << "stranded";
    hud->LevelUp();
    EXPECT_FLOAT_EQ(hud->BigImg->color().a, 1.0f);
    Run(1.3);
    EXPECT_FALSE(big->activeSelf());
}

TEST_F(GamePanelProgressTest, TheFinishBannerShrinksInAndGoesHalfASecondLater) {
    eng::Transform* finish = hud->FinishTra.get();
    ASSERT_FALSE(finish->gameObject()->activeSelf());
    hud->SetFinishText("全部清空!!!");
    // The text is set and read while the banner is still hidden, so it is in place before the
    // first visible frame.
    EXPECT_EQ(finish->gameObject()->GetComponentInChildren<eng::Text>(true)->text(), "全部清空!!!");
    hud->ShowFinish();
    EXPECT_TRUE(finish->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(finish->localScale().x, 1.5f);
    hud->StopAllRoutines();  // the controller stops the HUD's routines around it
    Run(0.4);
    // The shrink from 1.5 to 1 finishes although the HUD's routines were stopped, so it must not
    // depend on them.
    EXPECT_NEAR(finish->localScale().x, 1.0f, 1e-3f);
    EXPECT_TRUE(finish->gameObject()->activeSelf());
    Run(0.15);
    EXPECT_FALSE(finish->gameObject()->activeSelf());
}

}  // namespace
