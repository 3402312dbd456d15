#pragma once
#include "core/EvtDispatcher.h"
#include "core/WallClock.h"
#include "engine/Log.h"
#include "model/DataContral.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

// Clean statics, the clock pinned in UTC, the log captured, and every raised event recorded.
class ModelTest : public ::testing::Test {
public:
    void SetUp() override {
        SetZone("UTC0");
        eng::Log::Reset();
        eng::Log::SetStderrLevel(eng::LogLevel::Error);
        eng::Log::SetCapture([this](eng::LogLevel, std::string_view text) { logged.emplace_back(text); });
        EvtDispatcher::RemoveAllListener();
        DataContral::Reset();
        WallClock::Reset();
        WallClock::Pin(kStart);
    }
    void TearDown() override {
        DataContral::Reset();
        EvtDispatcher::RemoveAllListener();
        WallClock::Reset();
        eng::Log::Reset();
        SetZone("UTC0");
    }

    // A POSIX zone string ("UTC0", "CST-8"), so no zone database is needed.
    static void SetZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }

    // Records every raise of evt with its arguments.
    struct Recorded {
        std::vector<std::vector<EvtArg>> calls;
    };
    Recorded& Record(Events evt) {
        auto& r = recorded_.emplace_back();
        EvtDispatcher::AddListener(evt, EvtListener(&r, 0, [&r](EvtArgs args) { r.calls.emplace_back(args.begin(), args.end()); }));
        return r;
    }

    bool LogContains(const std::string& part) const {
        for (const auto& l : logged) {
            if (l.find(part) != std::string::npos) return true;
        }
        return false;
    }

    // 2024-03-10 12:00:00 UTC.
    static constexpr std::int64_t kStart = 1710072000;
    std::vector<std::string> logged;

private:
    std::deque<Recorded> recorded_;
};
