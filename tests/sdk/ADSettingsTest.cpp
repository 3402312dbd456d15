/*
 * Checks how ad settings are taken from text and from a JSON file. Set handles one name and value
 * and returns an empty string when it takes them, or a message when it does not. ReadFile applies
 * a whole file and puts its message, with the file's path, into the error string. Check looks at
 * the collected values afterwards and reports what keeps them from being usable. Messages name the
 * setting but never repeat a refused value, since that value may be a key.
 */
#include "sdk/ADSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// One setting from text: taken or refused with the format shown.
struct SetCase {
    const char* name;
    const char* text;
    const char* problem;  // empty when taken
};

TEST(ADSettings, EachSettingTakesItsFormatAndRefusesWithoutRepeatingTheValue) {
    // Many refused rows break a single rule: the third AppId is one character short at 13, the
    // second AppKey has the right 33 characters but ends in z, and the refused RewardedVideoID has
    // 14 characters of which two are spaces. Zero is allowed for LoadDelay, while VideoSeconds has
    // to be above it.
    const SetCase cases[] = {
        {"AppId", "devapp00000001", ""},
        {"AppId", "DEVAPP00000001", "AppId must be 14 lowercase letters and digits"},
        {"AppId", "devapp0000001", "AppId must be 14 lowercase letters and digits"},
        {"AppKey", "0123456789abcdef0123456789abcdef0", ""},
        {"AppKey", "0123456789abcdef0123456789abcdefz", "AppKey must be 33 lowercase hexadecimal characters"},
        {"RewardedVideoID", "devvideo000001", ""},
        {"RewardedVideoID", "dev video 0001", "RewardedVideoID must be 14 lowercase letters and digits"},
        {"Fill", "0.3", ""},
        {"Fill", "sometimes", "Fill must be always, never, or a rate from 0 to 1"},
        {"LoadDelay", "0", ""},
        {"LoadDelay", "-2", "LoadDelay must be a number of seconds from 0 to 600"},
        {"VideoSeconds", "15", ""},
        {"VideoSeconds", "-3", "VideoSeconds must be a number of seconds above 0, at most 600"},
        {"Mode", "skip", ""},
        {"Mode", "later", "Mode must be ready, empty or skip"},
    };
    for (const SetCase& c : cases) {
        // A new object for each row keeps a value taken earlier from affecting the next result.
        ADSettings s;
        const std::string problem = s.Set(c.name, c.text);
        EXPECT_EQ(problem, c.problem) << c.name << " " << c.text;
        if (*c.problem) {
            // This works only while no refused text is part of its own message by chance; "-2",
            // for example, does not occur in "from 0 to 600". Keep that in mind when adding rows.
            EXPECT_EQ(problem.find(c.text), std::string::npos) << "the refused value is not shown";
        }
    }
    ADSettings s;
    EXPECT_NE(s.Set("AppSecret", "x").find("unknown ad setting AppSecret"), std::string::npos);
}

TEST(ADSettings, TakenValuesLandInTheNetworkSettings) {
    ADSettings s;
    EXPECT_EQ(s.Set("Fill", "never"), "");
    EXPECT_EQ(s.Set("Mode", "empty"), "");
    EXPECT_EQ(s.Set("LoadDelay", "0.5"), "");
    EXPECT_EQ(s.Set("AppId", "devapp00000001"), "");
    EXPECT_EQ(s.values.fill.kind, eng::AdFill::Kind::Never);
    EXPECT_EQ(s.values.mode, eng::AdMode::Empty);
    EXPECT_DOUBLE_EQ(s.values.loadDelay, 0.5);
    EXPECT_EQ(s.values.appId, "devapp00000001");
    // A refused value leaves the one before.
    EXPECT_NE(s.Set("AppId", "bad"), "");
    EXPECT_EQ(s.values.appId, "devapp00000001");
    // Set sees one value at a time, so a setting that was never given comes to light only in
    // Check.
    EXPECT_EQ(s.Check(), "AppKey must be 33 lowercase hexadecimal characters") << "a missing key is not usable";
}

// Gives each test its own empty directory, named after the test, so that tests of this fixture
// running side by side do not overwrite each other's file.
class ADSettingsFileTest : public ::testing::Test {
public:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("adsettings-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what a run that stopped before TearDown may have left behind.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path Write(const std::string& text) {
        const auto file = dir / "ADSettings.json";
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a test reads it. Opening it truncates, so repeated calls replace the
        // text.
        std::ofstream(file) << text;
        return file;
    }
    std::filesystem::path dir;
};

TEST_F(ADSettingsFileTest, ReadsEverySetting) {
    ADSettings s;
    std::string error;
    // Numeric settings may be JSON numbers or strings: LoadDelay is given as 3 and VideoSeconds as
    // "6.5".
    ASSERT_TRUE(s.ReadFile(Write(R"({"AppId": "devapp00000001", "AppKey": "0123456789abcdef0123456789abcdef0",
        "RewardedVideoID": "devvideo000001", "Fill": 0.75, "LoadDelay": 3, "VideoSeconds": "6.5", "Mode": "skip"})"),
                           &error))
        << error;
    EXPECT_EQ(s.Check(), "");
    EXPECT_EQ(s.values.rewardedVideoId, "devvideo000001");
    EXPECT_EQ(s.values.fill.kind, eng::AdFill::Kind::Rate);
    EXPECT_DOUBLE_EQ(s.values.fill.rate, 0.75);
    EXPECT_DOUBLE_EQ(s.values.loadDelay, 3.0);
    EXPECT_DOUBLE_EQ(s.values.videoSeconds, 6.5);
    EXPECT_EQ(s.values.mode, eng::AdMode::Skip);
}

TEST_F(ADSettingsFileTest, RefusesBadFilesNamingFileAndSetting) {
    struct Case {
        const char* text;
        const char* problem;
    };
    // A value of the wrong JSON type, such as 42 or null, gets the same message as badly formatted
    // text. The first row's value contains SECRET so that the loop can look for it in the error.
    // The last two rows show that valid JSON of another kind and broken JSON share one message.
    const Case cases[] = {
        {R"({"AppKey": "SECRETSECRET"})", "AppKey must be 33 lowercase hexadecimal characters"},
        {R"({"AppId": 42})", "AppId must be 14 lowercase letters and digits"},
        {R"({"AppId": null})", "AppId must be 14 lowercase letters and digits"},
        {R"({"Colour": "red"})", "unknown ad setting Colour"},
        {R"(["AppId"])", "is not a JSON object"},
        {R"({"AppId": )", "is not a JSON object"},
    };
    for (const Case& c : cases) {
        ADSettings s;
        std::string error;
        const auto file = Write(c.text);
        EXPECT_FALSE(s.ReadFile(file, &error)) << c.text;
        EXPECT_NE(error.find(file.string()), std::string::npos) << error;
        EXPECT_NE(error.find(c.problem), std::string::npos) << error;
        EXPECT_EQ(error.find("SECRET"), std::string::npos) << error;
    }
    ADSettings s;
    std::string error;
    EXPECT_FALSE(s.ReadFile(dir / "missing.json", &error));
    EXPECT_NE(error.find("missing.json: cannot be read"), std::string::npos) << error;
    EXPECT_FALSE(s.ReadFile(dir, &error));
    // A directory exists but holds no text to read, so its message says more than the one for a
    // missing file.
    EXPECT_NE(error.find(dir.string() + ": cannot be read (a directory)"), std::string::npos) << error;
}

TEST(ADSettings, ShippedDevelopmentSettingsAreUsable) {
    ADSettings s;
    std::string error;
    // Reads the real file from the resource directory, so a bad edit to it fails here. Check is
    // needed as well, because ReadFile does not tell whether a setting was left out.
    ASSERT_TRUE(s.ReadFile(std::filesystem::path(SLIME_RESOURCE_DIR) / "Settings" / "ADSettings.json", &error)) << error;
    EXPECT_EQ(s.Check(), "");
}

}  // namespace
