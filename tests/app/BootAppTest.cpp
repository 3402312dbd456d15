/*
 * Launches the game through the boot scene and follows it to the consent panel, the tutorial or
 * the main screen, or to a start-up error. Several launches in one test share a save directory, so
 * what one run stores decides where the next one goes. Between launches a test may edit the stored
 * profile, for which the app has to be destroyed first. The last test launches without a script
 * and judges the game by its printed summary.
 */
#include "AppFixture.h"

#include "engine/Engine.h"
#include "model/WorldModel.h"
#include "platform/KeyValueStore.h"

#include <cstdlib>
#include <functional>
#include <regex>

namespace {

// The game as a player starts it: through the boot scene.
class BootAppTest : public AppTest {
public:
    void SetUp() override {
        AppTest::SetUp();
        // Set after AppTest::SetUp, which chooses the demo scene.
        options.scene = "S0";
    }
    // Changes one field of the stored PlayerInfo, as a setting step between two launches.
    void SetStored(const std::string& field, const nlohmann::json& value) {
        // Reads the whole PlayerInfo object, changes one field and writes it back, so the other
        // fields keep their values; with nothing stored it starts from an empty object. A failing
        // ASSERT here leaves this helper but not the test that called it.
        auto kv = plat::KeyValueStore::Open(dir / "save.db");
        ASSERT_TRUE(kv);
        nlohmann::json player = nlohmann::json::parse(kv->Get("PlayerInfo").value_or("{}"));
        player[field] = value;
        ASSERT_TRUE(kv->Set("PlayerInfo", player.dump()));
    }
    // Start-up as far as it goes, with what it printed on stderr.
    std::pair<int, std::string> RunCapturingErrors(std::string_view script) {
        ::testing::internal::CaptureStderr();
        // Runs inside the capture, so err holds what start-up itself printed. The capture ends
        // with the read on the next line.
        const int status = RunScript(script);
        return {status, ::testing::internal::GetCapturedStderr()};
    }
};

TEST_F(BootAppTest, ALaterLaunchSkipsTheConsentAndGoesWhereTheTutorialFlagSays) {
    // A fresh profile: the consent lies over the loading panel, and the boot goes on to the
    // tutorial after Yes.
    ASSERT_EQ(RunScript("expect panels == [\"LoadPanel\",\"PrivacyPanel\"]\n"
                        "tap PrivacyPanel/Root/Yes\n"
                        "until scene == TutorialPlay 5\n"
                        "expect events.0.name == load\n"
                        "quit\n"),
              0);
    // The tutorial still pending: no consent asked again, "load" again, the tutorial game (the
    // boot is through by the script's first line).
    ASSERT_EQ(RunScript("expect scene == TutorialPlay\n"
                        "expect panels == [\"LoadPanel\",\"MainPanel\",\"GamePanel\",\"VideoPanel\"]\n"
                        "expect events.0.name == load\n"
                        "quit\n"),
              0);
    // SetStored opens the same save.db, so the running game has to be gone first.
    app.reset();
    SetStored("ShowNewTutorial", false);
    // With the flag off the boot leads to the main screen, sends no "load" event, and the loading
    // panel goes away within 3 s.
    EXPECT_EQ(RunScript("expect scene == Play\n"
                        "expect panels == [\"LoadPanel\",\"MainPanel\"]\n"
                        "expect events == []\n"
                        "until panels == [\"MainPanel\"] 3\n"
                        "expect game.started == false\n"),
              0);
}

TEST_F(BootAppTest, RefusingTheConsentQuitsAndAsksAgainNextTime) {
    // Status 1, not 0, because the game ended before the ten frames were through; a quit line in
    // the script itself gives 0.
    EXPECT_EQ(RunScript("tap PrivacyPanel/Root/No\n"
                        "frames 10\n"),
              1);  // the game quit under the script
    EXPECT_EQ(Logged("the player declined"), 1);
    // The refusal is not taken as an answer for good: the stored flag is still false, so the
    // consent comes up again.
    EXPECT_EQ(RunScript("expect panels == [\"LoadPanel\",\"PrivacyPanel\"]\n"
                        "expect save.PlayerInfo.IsAgreePrivacy == false\n"),
              0);
}

TEST_F(BootAppTest, DataThatCannotBeReadStopsStartUpWithAMessageAndStatusTwo) {
    // Folders and settings that cannot be used, each said for what it is.
    std::ofstream(dir / "a-file") << "";
    // Cut off after the key, so that it cannot be parsed.
    std::ofstream(dir / "ads.json") << "{\"AppId\": ";
    struct Case {
        const char* what;
        std::function<void(AppOptions&)> set;
        std::string message;
    };
    // Each case spoils one option and names the text that must appear on stderr. The setters run
    // later, inside the loop, on the options of that moment.
    const Case cases[] = {
        {"no resource folder", [&](AppOptions& o) { o.resourceRoot = (dir / "none").string(); },
         "Slime Feast cannot start:\nno resource folder at " + (dir / "none").string()},
        {"a file for the resource folder", [&](AppOptions& o) { o.resourceRoot = (dir / "a-file").string(); },
         "Slime Feast cannot start:\nno resource folder at " + (dir / "a-file").string()},
        {"a file for the save folder", [&](AppOptions& o) { o.saveDir = (dir / "a-file").string(); },
         "cannot make the save directory '" + (dir / "a-file").string() + "': Not a directory"},
        {"broken ad settings", [&](AppOptions& o) { o.adSettings = (dir / "ads.json").string(); },
         "ad settings " + (dir / "ads.json").string() + ": is not a JSON object"},
        {"a folder for the log", [&](AppOptions& o) { o.logFile = dir.string(); }, "cannot open log file " + dir.string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const AppOptions saved = options;
        c.set(options);
        auto [status, err] = RunCapturingErrors("frames 5\n");
        // Put back before the checks, so the next case starts from the fixture's options with one
        // thing wrong. The checks are EXPECTs, and one failing case does not hide the others.
        options = saved;
        EXPECT_EQ(status, 2);
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }

    // A resource folder like the built one, whose configuration resource is not the tables.
    const std::filesystem::path res = dir / "resources";
    std::filesystem::create_directories(res / "ExcleData");
    // Links all entries but ExcleData from the real folder. The tables are then the one thing that
    // differs, and the failure cannot come from some other resource.
    for (const auto& entry : std::filesystem::directory_iterator(SLIME_RESOURCE_DIR)) {
        if (entry.path().filename() != "ExcleData") std::filesystem::create_directory_symlink(entry.path(), res / entry.path().filename());
    }
    std::ofstream(res / "ExcleData" / "GameConfigurations.bytes") << "not the tables";
    options.resourceRoot = res.string();
    // With a log file set, the message has to name it; the save case below clears it and expects
    // the hint to use --log instead.
    options.logFile = (dir / "run.log").string();
    auto [status, err] = RunCapturingErrors("frames 5\n");
    EXPECT_EQ(status, 2);
    EXPECT_NE(err.find("Slime Feast cannot start:\nthe configuration tables cannot be used"), std::string::npos) << err;
    EXPECT_NE(err.find("the log is in " + options.logFile), std::string::npos) << err;

    // A save that is no file the store can open.
    options.resourceRoot = SLIME_RESOURCE_DIR;
    options.logFile.clear();
    const std::filesystem::path saves = dir / "blocked";
    // A directory stands where the store expects its file, so it cannot be opened.
    std::filesystem::create_directories(saves / "save.db");
    options.saveDir = saves.string();
    // Assigns to the status and err declared for the tables case above, hence tie and not a new
    // binding.
    std::tie(status, err) = RunCapturingErrors("frames 5\n");
    EXPECT_EQ(status, 2);
    EXPECT_NE(err.find("the save " + (saves / "save.db").string() + " cannot be used"), std::string::npos) << err;
    EXPECT_NE(err.find("start with --log FILE"), std::string::npos) << err;
}

TEST_F(BootAppTest, WithoutADisplayOneGameIsPlayedHeadlessAndSummed) {
    // Asks for a window, while the variable set next tells the game that there is no display;
    // together they lead to the headless game.
    options.headless = false;
    ::setenv("SLIME_NO_DISPLAY", "1", 1);
    ::testing::internal::CaptureStdout();
    // No script is given, as in a player's plain launch; the game played by the bot ends the run.
    app = std::make_unique<App>(options);
    const std::optional<int> started = app->Start();
    const int status = started ? *started : app->Run();
    // The capture and the variable are both undone before the first check, because a failing
    // ASSERT returns at once and would leave them to the tests that follow.
    const std::string out = ::testing::internal::GetCapturedStdout();
    ::unsetenv("SLIME_NO_DISPLAY");
    EXPECT_EQ(status, 0) << out;
    EXPECT_NE(out.find("no display found"), std::string::npos) << out;
    EXPECT_NE(out.find("level 1: the bot plays"), std::string::npos) << out;
    // The matches point into out, which therefore has to stay unchanged while m is read. The
    // second search overwrites the first, so the size is checked before it.
    std::smatch m;
    ASSERT_TRUE(std::regex_search(out, m, std::regex("size level reached: (\\d+)\nboss fight: (won|lost)\n"))) << out;
    EXPECT_GE(std::stoi(m[1]), 2) << "the bot grows the slime";
    ASSERT_TRUE(std::regex_search(out, m, std::regex("reward credited: (\\d+) coins \\(now (\\d+)\\)"))) << out;
    // 200 is the least that a game pays, whether the boss fight was won or lost.
    EXPECT_GE(std::stoi(m[1]), 200);
    // The total in brackets is compared with the live world, which is still there because the app
    // has not been reset.
    EXPECT_EQ(std::stof(m[2]), DataContral::CurrentWorld()->GetCurrency(CurrencyType::Coin));
    EXPECT_FALSE(std::filesystem::exists(dir / "save.db")) << "the player's save is not touched";
}

}  // namespace
