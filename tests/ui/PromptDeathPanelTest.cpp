/*
 * Tests the death prompt, which reports a single true or false through the callback given to Init.
 * The answers are gathered in one vector, so its size shows a repeated answer and its content
 * shows the choice. A pending video holds the prompt open against its own close button.
 */
#include "GameScreensFixture.h"

#include "engine/AdSystem.h"
#include "engine/Button.h"
#include "ui/ADButton.h"

#include <vector>

namespace {

class PromptDeathPanelTest : public GameScreensTest {
public:
    DeathPanel* Open() {
        DeathPanel* panel = ui->Add<DeathPanel>();
        EXPECT_NE(panel, nullptr);
        if (panel) panel->Init([this](bool result) { answers.push_back(result); });
        Frames(1);  // the ad button looks at the bridge on its first frame
        return panel;
    }
    std::vector<bool> answers;
};

TEST_F(PromptDeathPanelTest, AWatchedVideoAnswersTrueOnceAndClosesWhileCloseWaitsForIt) {
    ReadyBridge();
    DeathPanel* panel = Open();
    ASSERT_TRUE(panel->AddTimeBtn->Btn->interactable()) << "a video is ready";
    Click(panel->AddTimeBtn.get());
    ASSERT_TRUE(panel->IsVideoPending());

    Click(panel->CloseBtn.get());
    panel->CloseBtnCB();
    panel->AddTimeBtnCB();
    EXPECT_EQ(ui->Get<DeathPanel>(), panel) << "nothing closes it while the video is out";
    EXPECT_TRUE(answers.empty());

    WatchVideo();
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(ui->Get<DeathPanel>(), nullptr);
    // This second wait finds nothing left to deliver, not even from the repeated AddTimeBtnCB
    // above.
    WatchVideo();
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(PromptDeathPanelTest, EveryOtherWayOutAnswersFalseOnce) {
    struct Case {
        const char* how;
        eng::AdMode mode;
    };
    for (const Case c : {Case{"close button", eng::AdMode::Ready}, Case{"dimmer", eng::AdMode::Ready},
                         Case{"skipped video", eng::AdMode::Skip}, Case{"no video", eng::AdMode::Empty}}) {
        SCOPED_TRACE(c.how);
        answers.clear();
        // The bridge stays up between cases, so it is made once and just the ad mode changes.
        if (!SDKManager::Inst) ReadyBridge();
        eng::AdSystem::Get().SetMode(c.mode);
        DeathPanel* panel = Open();
        const std::string how = c.how;
        if (how == "close button") {
            Click(panel->CloseBtn.get());
        } else if (how == "dimmer") {
            Tap({540.0f, 150.0f});  // below the plate
        } else {
            // Calling the callback directly reaches the no-video answer without depending on the
            // button being interactable.
            panel->AddTimeBtnCB();
            WatchVideo();
        }
        EXPECT_EQ(answers, std::vector<bool>{false});
        EXPECT_EQ(ui->Get<DeathPanel>(), nullptr);
        Frames(1);
    }
}

// Closing from elsewhere gives no answer of its own, and the late video result is dropped, so the
// list stays empty instead of holding false or true.
TEST_F(PromptDeathPanelTest, AVideoAnswerAfterThePromptWentDoesNothing) {
    ReadyBridge();
    DeathPanel* panel = Open();
    panel->AddTimeBtnCB();
    ui->Close<DeathPanel>(true);  // closed from elsewhere (the boss entry)
    WatchVideo();
    EXPECT_TRUE(answers.empty());
}

}  // namespace
