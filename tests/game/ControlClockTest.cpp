/*
 * Runs the game past the moments when the clock pickup should come or go and checks on both sides
 * of each. Run lengths add up from StartPlay, or from the level-up that restarts the wait, so one
 * changed length moves all later samples of that test. A pickup or the boss entry ends the cycle
 * for good. The pickup is played by calling the static hook that the controller installs, so no
 * test has to steer the slime.
 */
#include "game/PlaySceneFixture.h"

#include "game/LaBaBox.h"
#include "ui/screens/ClockPanel.h"

#include <glm/geometric.hpp>

namespace {

// The clock pickup: 15 s away, 15 s on the map, again and again, never on the first level.
class ControlClockTest : public PlaySceneTest {
public:
    // The flag, the object and its active state must all agree; activeInHierarchy also rules out a
    // clock under an inactive parent.
    bool Shown() const {
        MainGameControl* c = MainGameControl::Inst;
        return c->IsShowClock && c->Clock && c->Clock->gameObject()->activeInHierarchy();
    }
};

TEST_F(ControlClockTest, NeverAppearsOnTheFirstLevel) {
    MainGameControl* control = StartPlay(0);
    ASSERT_NE(control, nullptr);
    Run(40);
    EXPECT_FALSE(control->IsShowClock);
    EXPECT_FALSE(control->Clock);
}

TEST_F(ControlClockTest, SwitchedOffThereIsNoClockAndNoSlotBox) {
    DataContral::IsShowClock = false;
    MainGameControl* control = StartPlay(1);
    ASSERT_NE(control, nullptr);
    // The argument true includes inactive objects; without it the hidden boxes would not be found
    // and there would be nothing to check.
    const auto boxes = [&] { return control->Map->gameObject()->GetComponentsInChildren<LaBaBox>(true); };
    ASSERT_FALSE(boxes().empty()) << "the test map holds a slot box";
    for (LaBaBox* box : boxes()) EXPECT_FALSE(box->gameObject()->activeSelf());
    Run(40);
    EXPECT_FALSE(control->Clock);
}

TEST_F(ControlClockTest, CyclesFifteenSecondsAwayAndFifteenShownNearTheSlime) {
    MainGameControl* control = StartPlay(1);
    ASSERT_NE(control, nullptr);
    Run(14.7);
    EXPECT_FALSE(Shown()) << "placed before its 15 s";
    Run(0.6);
    ASSERT_TRUE(Shown()) << "taken by the slime at once?";
    const float s = Slime()->transform()->localScale().x;
    const glm::vec3 offset = control->Clock->position() - Slime()->transform()->position();
    EXPECT_NEAR(offset.y, 0.0f, 1e-3f);
    EXPECT_GT(offset.x, 0.0f);
    EXPECT_GT(offset.z, 0.0f);
    EXPECT_LT(glm::length(offset), s * 1.0f) << "near the slime";
    Run(1.0);
    EXPECT_NEAR(control->Clock->localScale().x, s * MainGameControl::ClockScale, 1e-3f) << "grown to the slime's scale x 0.08";
    EXPECT_TRUE(Shown()) << "placed clear of the slime's body";
    Run(13.4);  // 29.7 s
    EXPECT_TRUE(Shown()) << "taken away before its 15 s";
    Run(0.6);
    EXPECT_FALSE(Shown());
    Run(14.4);  // 44.7 s
    EXPECT_FALSE(Shown());
    // 45.3 s in: 15 s away, 15 s shown and another 15 s away have passed.
    Run(0.6);
    EXPECT_TRUE(Shown()) << "offered again 15 s after it went";
}

TEST_F(ControlClockTest, ALevelUpWhileShownTakesItAwayAndRestartsTheWait) {
    MainGameControl* control = StartPlay(1);
    ASSERT_NE(control, nullptr);
    Run(15.2);
    ASSERT_TRUE(Shown());
    Slime()->AdjustLV(1, 0);
    Frames(1, kFrame);
    EXPECT_FALSE(Shown());
    // The wait counts anew from the level-up: nothing yet after 14.5 s, shown again at about 15.1
    // s.
    Run(14.5);
    EXPECT_FALSE(Shown());
    Run(0.6);
    EXPECT_TRUE(Shown());
}

TEST_F(ControlClockTest, TakenByTheSlimeItOpensThePromptAndDoesNotComeBack) {
    MainGameControl* control = StartPlay(1);
    ASSERT_NE(control, nullptr);
    Run(15.2);
    ASSERT_TRUE(Shown());
    ASSERT_TRUE(UI_3D::OnPicked) << "the main game sets the pickup hook";
    UI_3D::OnPicked();
    Frames(1, kFrame);
    EXPECT_FALSE(Shown());
    EXPECT_NE(UIRoot::Inst->Get<ClockPanel>(), nullptr);
    UIRoot::Inst->Close<ClockPanel>(true);
    // Longer than a full cycle of 30 s, so a wait restarted by the pickup would have shown the
    // clock again.
    Run(40);
    EXPECT_FALSE(Shown());
}

TEST_F(ControlClockTest, LeavesTheMapAtBossEntryAndTheHookGoesWithTheController) {
    MainGameControl* control = StartPlay(1);
    ASSERT_NE(control, nullptr);
    Run(15.2);
    ASSERT_TRUE(Shown());
    control->EnterBoss();
    Frames(1, kFrame);
    EXPECT_FALSE(Shown());
    Run(20);
    EXPECT_FALSE(Shown());
    // Leaving the scene destroys the controller. The hook is static and would outlive it, so it
    // has to be emptied as well.
    engine->LoadSceneNow("Test");
    Frames(1, kFrame);
    EXPECT_EQ(MainGameControl::Inst, nullptr);
    EXPECT_FALSE(UI_3D::OnPicked);
}

}  // namespace
