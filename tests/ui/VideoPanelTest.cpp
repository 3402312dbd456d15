/*
 * Runs VideoPanel from its shipped layout against clips written to a test folder. It checks that
 * the clip plays, that OK appears after four seconds of scaled game time and closes the panel, and
 * that a missing or unreadable clip costs the picture but not the OK button. Each test prepares
 * the clip file first and then calls Open, because the panel looks for it when it starts.
 */
#include "GameScreensFixture.h"
#include "engine/VideoPlayerFixture.h"

#include "engine/Button.h"
#include "engine/Time.h"
#include "engine/VideoPlayer.h"
#include "engine/WidgetLookup.h"
#include "ui/screens/VideoPanel.h"

#include <string>

namespace {

// The shipped layout, with the folder of shipped files pointed at a test folder for the clip.
class VideoPanelTest : public GameScreensTest {
public:
    // The order matters: the layout is loaded while the resource root still points at the shipped
    // files, and SetRoot then redirects the later clip lookup to the test folder.
    void SetUp() override {
        GameScreensTest::SetUp();
        ASSERT_NE(engine->resources().LoadTemplate(UIRoot::PanelPath(VideoPanel::kTypeName)), nullptr);
        engine->resources().SetRoot(files.dir);
    }
    VideoPanel* Open() {
        VideoPanel* panel = ui->Add<VideoPanel>();
        EXPECT_NE(panel, nullptr);
        Frames(1);
        return panel;
    }
    // Also false when the button reference is empty, so a panel without OK counts as not showing
    // it.
    bool OkShown(const VideoPanel* panel) const { return panel->OKBtn && panel->OKBtn->gameObject()->activeInHierarchy(); }

    VideoClipFiles files;
};

TEST_F(VideoPanelTest, TheClipPlaysAndOnlyOkAfterFourSecondsOfGameTimeCloses) {
    files.WriteClip(std::string(VideoPanel::kClipFile), 4, 10);
    VideoPanel* panel = Open();
    ASSERT_TRUE(panel->videoPlayer);
    EXPECT_TRUE(panel->videoPlayer->isPlaying());
    const int first = panel->videoPlayer->frame();

    Run(2.0);
    Tap({540.0f, 100.0f});  // on the dimmer, below the plate
    Tap({540.0f, 1200.0f}); // on the picture
    EXPECT_EQ(ui->Get<VideoPanel>(), panel) << "only OK closes it";
    // About 3.85 s of game time in all, just short of the four seconds.
    Run(1.85);
    EXPECT_FALSE(OkShown(panel));
    EXPECT_NE(panel->videoPlayer->frame(), first) << "the clip runs";

    eng::Time::set_timeScale(0.0f);
    // Two seconds' worth of frames at 120 per second; had they counted, OK would be showing.
    Frames(240);
    EXPECT_FALSE(OkShown(panel)) << "a paused game does not count";
    eng::Time::set_timeScale(1.0f);
    Run(0.2);
    ASSERT_TRUE(OkShown(panel));

    // A Ref turns false once its object is destroyed, so it can be tested after the panel has
    // gone, where a raw pointer could not.
    eng::Ref<eng::VideoPlayer> player = panel->videoPlayer;
    Click(panel->OKBtn.get());
    EXPECT_EQ(ui->Get<VideoPanel>(), nullptr);
    Frames(1);
    EXPECT_FALSE(player) << "the clip ends with the panel";
}

TEST_F(VideoPanelTest, WithoutAUsableClipThePanelShowsWithoutItAndOkStillComes) {
    for (const char* clip : {"missing", "broken"}) {
        SCOPED_TRACE(clip);
        // Without this the second pass could find the first pass's message and pass wrongly.
        logged.clear();
        std::filesystem::remove(files.dir / VideoPanel::kClipFile);
        // Five bytes are enough for a file that exists but cannot be played, unlike the first
        // pass, where there is none.
        if (std::string(clip) == "broken") files.Write(std::string(VideoPanel::kClipFile), {'S', 'F', 'V', 'C', 1});
        VideoPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(LogContains(std::string(VideoPanel::kClipFile)));
        const eng::Transform* video = eng::WidgetLookup::Find(*panel->transform(), "Root/Video Player");
        ASSERT_NE(video, nullptr);
        EXPECT_FALSE(video->gameObject()->activeSelf());
        Run(4.1);
        ASSERT_TRUE(OkShown(panel));
        Click(panel->OKBtn.get());
        EXPECT_EQ(ui->Get<VideoPanel>(), nullptr);
    }
}

}  // namespace
