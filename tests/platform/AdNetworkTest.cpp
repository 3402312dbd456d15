/*
 * Runs the ad network on hand-fed time, so loading, playing and retrying are tested without
 * waiting. Start configures the network, hooks up the callbacks, initializes it and registers one
 * placement. Run then advances the clock in small steps, and the callbacks append to lists in the
 * order they fire. Tests compare those lists with the expected sequence and query readiness and
 * playback between steps. A normal cycle goes from loaded to shown, earned and closed, and then
 * loads again.
 */
#include "platform/AdNetwork.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

// Its first three characters are the ones the log test expects to find in masked form.
constexpr const char* kVideo = "devvideo000001";

// A valid baseline from which tests change single fields. The 1 s load delay and 4 s video length
// are the numbers behind the Run durations below.
plat::AdNetworkSettings Settings() {
    plat::AdNetworkSettings s;
    s.appId = "devapp00000001";
    s.appKey = "0123456789abcdef0123456789abcdef0";
    s.rewardedVideoId = kVideo;
    s.loadDelay = 1.0;
    s.videoSeconds = 4.0;
    return s;
}

// A network with its reports written down as "loaded", "earned", ... in order.
class AdNetworkTest : public ::testing::Test {
public:
    void Start(const plat::AdNetworkSettings& s = Settings()) {
        net.Configure(s);
        // The line arrives as a view, so it is copied into a string before being kept past the
        // callback.
        net.SetLogSink([this](bool, std::string_view line) { lines.emplace_back(line); });
        net.SetDebugLogging(true);
        net.Initialize([this](bool ok, const std::string&) { inits.push_back(ok); });
        plat::AdNetwork::VideoHandlers h;
        // Builds one handler per kind of report. The inner lambda keeps only the pointer what,
        // which is fine because it is given string literals, and those live as long as the
        // program.
        auto note = [this](const char* what) { return [this, what](const std::string& id) { reports.push_back(std::string(what) + " " + id); }; };
        h.loaded = note("loaded");
        h.loadFailed = note("failed");
        h.clicked = note("clicked");
        h.rewardEarned = note("earned");
        h.closed = note("closed");
        net.SetRewardedVideoHandlers(h);
        // Delivers the result of Initialize before the placement is added, so the load delay is
        // counted from a finished init.
        net.Step(0.01);
        net.AddAutoLoadPlacements({kVideo});
    }
    // Steps of 0.05 s.
    void Run(double seconds) {
        // The small margin absorbs rounding in the repeated sum. Without it, a t just below
        // seconds would add one step too many. Run(0.2) makes four steps.
        for (double t = 0.0; t < seconds - 1e-9; t += 0.05) net.Step(0.05);
    }
    std::string R(const char* what) const { return std::string(what) + " " + kVideo; }

    plat::AdNetwork net{7};
    std::vector<bool> inits;
    std::vector<std::string> reports;
    std::vector<std::string> lines;
};

TEST_F(AdNetworkTest, InitReportsOnceOnTheNextStep) {
    net.Configure(Settings());
    net.Initialize([this](bool ok, const std::string&) { inits.push_back(ok); });
    EXPECT_TRUE(inits.empty());
    // The result is not reported inside Initialize but by the next Step, even one of zero length.
    // Initializing again after success adds no second report, so the list ends with a single true.
    net.Step(0.0);
    net.Step(0.1);
    net.Initialize([this](bool ok, const std::string&) { inits.push_back(ok); });
    net.Step(0.1);
    EXPECT_THAT(inits, ElementsAre(true));
    EXPECT_TRUE(net.initialized());
}

TEST_F(AdNetworkTest, UnknownCredentialsFailInitAndNothingEverLoads) {
    plat::AdNetworkSettings s = Settings();
    s.appId = "Not An Id";
    Start(s);
    // Ten times the load delay passes with neither a loaded nor a failed report: after a refused
    // init the placement is not even tried.
    Run(10.0);
    EXPECT_THAT(inits, ElementsAre(false));
    EXPECT_FALSE(net.IsReady(kVideo));
    EXPECT_TRUE(reports.empty());
}

TEST_F(AdNetworkTest, AVideoLoadsAfterTheLoadDelay) {
    Start();
    // Readiness is checked at 0.9 s and 1.1 s, on either side of the 1 s delay, so the test does
    // not depend on which exact step crosses it.
    Run(0.9);
    EXPECT_FALSE(net.IsReady(kVideo));
    Run(0.2);
    EXPECT_TRUE(net.IsReady(kVideo));
    EXPECT_FALSE(net.IsReady("othervideo0001"));
    Run(5.0);
    EXPECT_THAT(reports, ElementsAre(R("loaded"))) << "a loaded video stays loaded";
}

TEST_F(AdNetworkTest, WatchedVideoEarnsThenClosesThenReloads) {
    Start();
    Run(1.1);
    ASSERT_TRUE(net.Show(kVideo));
    EXPECT_FALSE(net.IsReady(kVideo));
    EXPECT_FALSE(net.Show(kVideo)) << "one video at a time";
    Run(2.0);
    ASSERT_TRUE(net.playing());
    // Elapsed time is a sum of forty steps of 0.05, so it is compared with a tolerance, while the
    // length is a plain setting.
    EXPECT_NEAR(net.playing()->elapsed, 2.0, 1e-6);
    EXPECT_DOUBLE_EQ(net.playing()->length, 4.0);
    net.Click();
    // Together with the first 2 s this makes 4.05 s. The extra step ensures that the 4 s length is
    // reached even if the sum is rounded down.
    Run(2.05);
    EXPECT_FALSE(net.playing());
    EXPECT_THAT(reports, ElementsAre(R("loaded"), R("clicked"), R("earned"), R("closed")));
    Run(0.9);
    EXPECT_FALSE(net.IsReady(kVideo));
    Run(0.2);
    EXPECT_TRUE(net.IsReady(kVideo)) << "the next video loads after the delay";
}

TEST_F(AdNetworkTest, EarlyEndsCloseWithoutReward) {
    // The skip mode closes at half the length.
    Start();
    net.SetMode(plat::AdMode::Skip);
    Run(1.1);
    ASSERT_TRUE(net.Show(kVideo));
    // Half of 4 s is 2 s: the video still plays at 1.9 s and is gone at 2.05 s, with closed
    // reported but not earned.
    Run(1.9);
    EXPECT_TRUE(net.playing());
    Run(0.15);
    EXPECT_FALSE(net.playing());
    // The viewer's skip closes at once.
    net.SetMode(plat::AdMode::Ready);
    Run(1.1);
    ASSERT_TRUE(net.Show(kVideo));
    EXPECT_TRUE(net.Skip());
    // With nothing on screen there is nothing to skip, so the second call returns false and adds
    // no report.
    EXPECT_FALSE(net.Skip());
    EXPECT_THAT(reports, ElementsAre(R("loaded"), R("closed"), R("loaded"), R("closed")));
}

TEST_F(AdNetworkTest, EmptyModeWithdrawsTheVideoUntilReady) {
    Start();
    Run(1.1);
    net.SetMode(plat::AdMode::Empty);
    // The loaded video is withdrawn by the mode change itself, with no step in between.
    EXPECT_FALSE(net.IsReady(kVideo));
    EXPECT_FALSE(net.Show(kVideo));
    Run(5.0);
    EXPECT_FALSE(net.IsReady(kVideo));
    net.SetMode(plat::AdMode::Ready);
    Run(1.1);
    EXPECT_TRUE(net.IsReady(kVideo));
    // Only the first two reports and the last are pinned down, as the number of failed tries
    // during the empty time is not what this test is about.
    ASSERT_GE(reports.size(), 3u);
    EXPECT_EQ(reports[1], R("failed")) << "the withdrawal is reported";
    EXPECT_EQ(reports.back(), R("loaded"));
}

// How often loads bring a video, over 200 loads of one placement.
struct FillCase {
    const char* fill;
    int minFilled;
    int maxFilled;
};

class AdNetworkFillTest : public AdNetworkTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(AdNetworkFillTest, LoadsFillAsTheSettingSays) {
    plat::AdNetworkSettings s = Settings();
    s.fill = *plat::ParseAdFill(GetParam().fill);
    // With no load delay and steps of a full second, each round gets a fresh attempt even after a
    // failure. Skipping the shown video frees the placement for the next round.
    s.loadDelay = 0.0;
    Start(s);
    int filled = 0;
    for (int i = 0; i < 200; ++i) {
        net.Step(1.0);
        if (net.Show(kVideo)) {
            ++filled;
            net.Skip();
        }
    }
    EXPECT_GE(filled, GetParam().minFilled);
    EXPECT_LE(filled, GetParam().maxFilled);
}

TEST_F(AdNetworkTest, FailedLoadsRetryAtMostOnceASecond) {
    plat::AdNetworkSettings s = Settings();
    s.fill.kind = plat::AdFill::Kind::Never;
    // Attempts fail at once without a delay, so the spacing between reports is the retry wait
    // alone.
    s.loadDelay = 0.0;
    Start(s);
    Run(3.0);
    EXPECT_THAT(reports, ElementsAre(R("failed"), R("failed"), R("failed"))) << "at 0, 1 and 2 s";
}

// At a rate of 0.5, 200 loads give 100 videos on average with a standard deviation of about 7, so
// 70 to 130 leaves more than four deviations on each side.
INSTANTIATE_TEST_SUITE_P(Fills, AdNetworkFillTest,
                         ::testing::Values(FillCase{"always", 200, 200}, FillCase{"never", 0, 0}, FillCase{"0", 0, 0},
                                           FillCase{"1", 200, 200}, FillCase{"0.5", 70, 130}),
                         [](const auto& p) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so 0.5 becomes fill_0_5.
                             std::string n = p.param.fill;
                             for (char& c : n) c = c == '.' ? '_' : c;
                             return "fill_" + n;
                         });

TEST_F(AdNetworkTest, AStalledPlayerNeitherMovesNorReportsUntilSkipped) {
    Start();
    Run(1.1);
    ASSERT_TRUE(net.Show(kVideo));
    net.SetStalled(true);
    // Five times the video's length passes, yet elapsed stays exactly 0. Skipping still works and
    // closes without a reward.
    Run(20.0);
    ASSERT_TRUE(net.playing());
    EXPECT_DOUBLE_EQ(net.playing()->elapsed, 0.0);
    EXPECT_TRUE(net.Skip());
    EXPECT_THAT(reports, ElementsAre(R("loaded"), R("closed")));
}

TEST_F(AdNetworkTest, HandlersMayShowTheNextVideoFromAReport) {
    // Closed is reported after the video left the screen; a reload is then needed first.
    Start();
    // Starts as true so that a false afterwards proves the closed handler ran and was refused.
    bool showed = true;
    plat::AdNetwork::VideoHandlers h;
    h.closed = [&](const std::string& id) { showed = net.Show(id); };
    // Replaces the handlers from Start. The others in h stay unset, so the load during Run also
    // shows that a report without a handler does no harm.
    net.SetRewardedVideoHandlers(h);
    Run(1.1);
    ASSERT_TRUE(net.Show(kVideo));
    net.Skip();
    EXPECT_FALSE(showed);
    EXPECT_FALSE(net.playing());
}

TEST_F(AdNetworkTest, LogsNeverHoldTheCredentialsInFull) {
    Start();
    Run(1.1);
    // A full cycle of init, load, show and close gives the log a chance to mention the identifiers
    // at each stage.
    net.Show(kVideo);
    Run(5.0);
    ASSERT_FALSE(lines.empty());
    // The absence checks would also pass if identifiers were never logged, so at least one masked
    // form has to turn up.
    bool sawMasked = false;
    for (const std::string& l : lines) {
        EXPECT_EQ(l.find(Settings().appId), std::string::npos) << l;
        EXPECT_EQ(l.find(Settings().appKey), std::string::npos) << l;
        EXPECT_EQ(l.find(kVideo), std::string::npos) << l;
        sawMasked = sawMasked || l.find("dev…") != std::string::npos;
    }
    EXPECT_TRUE(sawMasked);
}

}  // namespace
