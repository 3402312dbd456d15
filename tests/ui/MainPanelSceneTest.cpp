/*
 * Runs the main screen inside the loaded play scene, where its buttons act on the real player and
 * game control. The single test waits out the announcements, takes the speed buff through a video,
 * starts the game and checks that the buff lives on in it.
 */
#include "engine/GuiFixture.h"
#include "game/PlaySceneFixture.h"

#include "engine/Button.h"
#include "ui/ADButton.h"
#include "ui/BottomRoot.h"
#include "ui/screens/MainPanel.h"
#include "ui/screens/UnlockNewPanel.h"

namespace {

// The main screen as the play scene opens it.
class MainPanelSceneTest : public PlaySceneTest {
public:
    // Gives null while there is no UI root, so callers check the result first.
    MainPanel* Main() const { return UIRoot::Inst ? UIRoot::Inst->Get<MainPanel>() : nullptr; }
    void Press(const eng::Component* widget) { Tap(GuiTest::Center(widget)); }
};

TEST_F(MainPanelSceneTest, TheSpeedBuffQuickensTheSlimeAndTheStartButtonStartsTheGame) {
    MainGameControl* control = LoadPlay(2);
    MainPanel* main = Main();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(control->IsStartGame) << "a later game waits for its start";
    // The third level first announces the card draw and the equipment (a video loads meanwhile).
    ASSERT_NE(UIRoot::Inst->Get<UnlockNewPanel>(), nullptr);
    // Two announcements follow one another with the chain delay between them; 0.2 s is added as
    // margin. Until they are gone the test does not press a button.
    Run(2 * UnlockNewPanel::kSeconds + BottomRoot::kChainDelay + 0.2);
    ASSERT_EQ(UIRoot::Inst->Get<UnlockNewPanel>(), nullptr);
    ASSERT_TRUE(main->SpeedADBtn->Btn->interactable());
    Press(main->SpeedADBtn.get());
    // The reward arrives only after the video's length plus the callback delay.
    Run(SdkTest::TestSettings().videoSeconds + SDKManager::kCallbackDelay + 0.2);
    EXPECT_TRUE(main->HasSpeedBuff);
    EXPECT_FLOAT_EQ(control->Player->SpeedMultiple, MainPanel::kSpeedBuffMultiple);

    Press(main->StartBtn.get());
    EXPECT_TRUE(control->IsStartGame);
    ASSERT_NE(Hud(), nullptr);
    EXPECT_FALSE(main->StartBtn->gameObject()->activeInHierarchy());
    // A second into the game the multiple is read again, to show that starting does not reset it.
    Run(1.0);
    EXPECT_FLOAT_EQ(control->Player->SpeedMultiple, MainPanel::kSpeedBuffMultiple) << "the game keeps it";
    EXPECT_EQ(EventCount("levelstart"), 1);
}

}  // namespace
