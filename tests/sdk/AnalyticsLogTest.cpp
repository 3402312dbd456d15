/*
 * Checks the event log, which appends each event as one line of JSON to a file and keeps the
 * latest events in memory. Write works with or without an open file, so a failed Open costs the
 * file but not the recent events. The clock is pinned to make whole lines comparable as text.
 */
#include "sdk/AnalyticsLog.h"

#include "core/WallClock.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

class AnalyticsLogTest : public ::testing::Test {
public:
    void SetUp() override {
        WallClock::Pin(1710072000);
        dir = std::filesystem::temp_directory_path() /
              ("analytics-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        // The pinned time is shared by the whole process and would otherwise carry over into later
        // tests.
        WallClock::Reset();
    }
    std::vector<std::string> Lines(const std::filesystem::path& file) const {
        std::ifstream in(file);
        std::vector<std::string> out;
        // Splitting at raw newlines means that an unescaped newline in a value would show up as an
        // extra line.
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }
    std::filesystem::path dir;
};

TEST_F(AnalyticsLogTest, OneJsonObjectPerEventWithNameAndParameters) {
    const auto file = dir / "analytics.jsonl";
    {
        // The inner scope ends this log before the second one opens the same file, as two separate
        // runs would.
        AnalyticsLog log;
        ASSERT_TRUE(log.Open(file));
        log.Write("load", {});
        log.Write("adfailure", {{"placement", "freecoin"}, {"result", "NotReady"}});
    }
    {
        // A later run appends.
        AnalyticsLog log;
        ASSERT_TRUE(log.Open(file));
        log.Write("levelend", {{"number3", "1"}, {"result", "say \"hi\"\n"}});
    }
    const std::vector<std::string> lines = Lines(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], R"({"time":1710072000,"name":"load","params":{}})");
    EXPECT_EQ(lines[1], R"({"time":1710072000,"name":"adfailure","params":{"placement":"freecoin","result":"NotReady"}})");
    // Parsed rather than compared as text, so the check holds however the quotes and the newline
    // are escaped.
    const nlohmann::json third = nlohmann::json::parse(lines[2]);
    EXPECT_EQ(third["name"], "levelend");
    EXPECT_EQ(third["params"]["result"], "say \"hi\"\n") << "quotes and newlines stay inside their line";
}

TEST_F(AnalyticsLogTest, KeepsTheLatestEventsInMemory) {
    AnalyticsLog log;  // never opened: memory only
    // Writing five more than kRecent pushes out e0 to e4, which leaves e5 as the oldest and number
    // kRecent + 4 as the newest.
    for (std::size_t i = 0; i < AnalyticsLog::kRecent + 5; ++i) log.Write(fmt::format("e{}", i), {{"i", fmt::format("{}", i)}});
    ASSERT_EQ(log.Recent().size(), AnalyticsLog::kRecent);
    EXPECT_EQ(log.Recent().front().name, "e5");
    EXPECT_EQ(log.Recent().back().name, fmt::format("e{}", AnalyticsLog::kRecent + 4));
    EXPECT_EQ(log.Recent().back().params.front().second, fmt::format("{}", AnalyticsLog::kRecent + 4));
}

TEST_F(AnalyticsLogTest, AFileThatCannotBeOpenedIsReportedAndEventsStayInMemory) {
    AnalyticsLog log;
    std::string error;
    // The parent directories do not exist, and Open reports that instead of creating them.
    EXPECT_FALSE(log.Open(dir / "no" / "such" / "analytics.jsonl", &error));
    EXPECT_NE(error.find("no/such/analytics.jsonl"), std::string::npos) << error;
    log.Write("started", {});
    EXPECT_EQ(log.Recent().size(), 1u);
}

}  // namespace
