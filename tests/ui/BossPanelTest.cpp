/*
 * Runs the boss HUD inside a started game, because the panel takes its starting numbers from the
 * slime and the main HUD at the moment it opens. Each test gets a fresh panel from Open and then
 * drives it either by direct calls, such as AddFinishNum for a landed unit, or by pointer events
 * that stay held between Press and Release. Results are read from the panel's texts and from the
 * game controller that SetUp keeps in control.
 */
#include "game/PlaySceneFixture.h"

#include "engine/Button.h"
#include "engine/GuiFixture.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/ProgressUI.h"

#include <string>

namespace {

// The boss HUD in the scene "Play": its health rule, the unit count and the attack area.
class BossPanelTest : public PlaySceneTest {
public:
    void SetUp() override {
        PlaySceneTest::SetUp();
        control = StartPlay(0);
        ASSERT_NE(control, nullptr);
    }
    // A fresh boss HUD over the game as it is.
    BossPanel* Open() {
        // A panel left from an earlier case would bring its hit count along, so it is closed and a
        // frame passes before the new one is added.
        UIRoot::Inst->Close<BossPanel>(true);
        Frames(1, kFrame);
        BossPanel* panel = UIRoot::Inst->Add<BossPanel>();
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    static std::string HealthText(const BossPanel* panel) { return panel->BossHP->ProgressScaleTmp->text(); }
    void Press(const eng::Component* c) {
        engine->input().PointerDown(GuiTest::Center(c));
        Frames(1, kFrame);
    }
    void Release(const eng::Component* c) {
        engine->input().PointerUp(GuiTest::Center(c));
        Frames(1, kFrame);
    }

    MainGameControl* control = nullptr;
};

TEST_F(BossPanelTest, OpensOverWhatTheSlimeAteAndTheSizeProgressReached) {
    EatAllItCan();
    const int eaten = Slime()->EatUnitNum();
    ASSERT_GT(eaten, 0);
    // This has to be set before Open, since the panel copies it into MaxProgress when it opens.
    Hud()->ExpProgress = 0.75f;
    BossPanel* panel = Open();
    EXPECT_EQ(panel->MaxUnitNum, eaten);
    EXPECT_FLOAT_EQ(panel->MaxProgress, 0.75f);
    EXPECT_EQ(panel->FinishNum, 0);
    EXPECT_EQ(panel->UnitNumTmp->text(), std::to_string(eaten));
    EXPECT_EQ(HealthText(panel), "100%");
}

// Health is 100% minus progress times landed units over all units: at progress 0.5 with 20 units
// one hit takes 0.5 / 20 = 2.5%, and all 20 take 50%. The boss dies only when the bar reaches 0%,
// which needs full progress.
TEST_F(BossPanelTest, EachLandedUnitTakesItsShareAndOnlyFullProgressWinsOnce) {
    struct Case {
        float progress;
        int units;
        const char* afterOne;
        const char* afterAll;
        bool wins;
    };
    // The win comes last: the game ends with it.
    const Case cases[] = {
        {0.5f, 20, "97.5%", "50%", false},
        {1.0f, 0, "100%", "100%", false},  // nothing to spit: the bar stays full
        {1.0f, 20, "95%", "0%", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "progress " << c.progress << ", " << c.units << " units");
        BossPanel* panel = Open();
        panel->MaxProgress = c.progress;
        panel->MaxUnitNum = c.units;
        panel->AddFinishNum();
        EXPECT_EQ(HealthText(panel), c.afterOne);
        // Starts at 1 because one hit has landed above, which makes 20 in all. The check before
        // each hit shows that the game does not end ahead of the last one.
        for (int i = 1; i < 20; ++i) {
            EXPECT_FALSE(control->IsEndGame) << "hit " << i;
            panel->AddFinishNum();
        }
        EXPECT_EQ(HealthText(panel), c.afterAll);
        EXPECT_EQ(control->Boss->IsDeath, c.wins);
        EXPECT_EQ(control->IsEndGame, c.wins);
    }
    EXPECT_TRUE(control->Result());
    UIRoot::Inst->Get<BossPanel>()->AddFinishNum();  // one more lands
    Run(1.0);
    EXPECT_EQ(EventCount("levelend"), 1) << "the game is won once";
}

TEST_F(BossPanelTest, HoldingTheFireButtonSpitsAndThePointingHandGoesForGood) {
    BossPanel* panel = Open();
    Frames(1, kFrame);
    MainPlayer* slime = Slime();
    ASSERT_TRUE(panel->HandTra->gameObject()->activeSelf());
    Press(panel->FireBtn.get());
    EXPECT_TRUE(slime->IsAttack);
    EXPECT_FALSE(panel->HandTra->gameObject()->activeSelf());
    Release(panel->FireBtn.get());
    EXPECT_FALSE(slime->IsAttack);
    Press(panel->FireBtn.get());
    EXPECT_TRUE(slime->IsAttack);
    Release(panel->FireBtn.get());
    EXPECT_FALSE(panel->HandTra->gameObject()->activeSelf());
}

TEST_F(BossPanelTest, TheHintShrinksAndFadesAway) {
    BossPanel* panel = Open();
    eng::Transform* tip = panel->TipImg->transform();
    panel->HideTip();
    // Long enough for the shrinking and the fading to finish; the tolerances absorb rounding in
    // the final values.
    Run(0.6);
    EXPECT_NEAR(tip->localScale().x, 0.0f, 1e-3f);
    EXPECT_NEAR(panel->TipImg->color().a, 0.0f, 1e-3f);
}

}  // namespace
