#include "app/AppFixture.h"

#include "run/RunGameControl.h"

namespace {

using RunnerOptionsTest = AppTest;

// --track picks the runner's track and --level, with the runner scene, its level; the main
// level stays as it was.
TEST_F(RunnerOptionsTest, TrackAndLevelChooseWhatTheRunnerPlays) {
    options.scene = "RunPlay";
    options.track = "Track_Test";
    options.level = 3;
    EXPECT_EQ(RunScript("until panels contains RunMainPanel 10\n"
                        "expect run.track == \"Track_Test\"\n"
                        "expect save.PlayerInfo.WorldInfos.0.RunGame.Level == 2\n"
                        "expect save.PlayerInfo.WorldInfos.0.CurrentLevel == 0\n"
                        "expect-text RunMainPanel/Root/Top/Level contains \"第3关\"\n"),
              0);
    // A later launch without the options plays the saved runner level's own track.
    options.track.clear();
    options.level = 0;
    EXPECT_EQ(RunScript("until panels contains RunMainPanel 10\nexpect run.track == \"Track_3\"\n"), 0);
}

TEST_F(RunnerOptionsTest, ATrackThatCannotBePlayedStopsStartUpNamingTheTracks) {
    options.scene = "RunPlay";
    for (const char* name : {"Nowhere", "../Maps/Map_Test", "/etc/hostname"}) {
        options.track = name;
        testing::internal::CaptureStderr();
        const std::optional<int> status = StartScript("frames 1\n");
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, std::optional<int>(2)) << name;
        EXPECT_NE(err.find(std::string("--track: no track named '") + name + "'"), std::string::npos) << err;
        EXPECT_NE(err.find("Track_1, Track_2, Track_3, Track_4, Track_Test"), std::string::npos) << err;
    }
}

}  // namespace
