#pragma once
#include "app/App.h"
#include "app/AppOptions.h"
#include "core/EvtDispatcher.h"
#include "core/RedPointTree.h"
#include "core/ToolManager.h"
#include "core/WallClock.h"
#include "engine/Log.h"
#include "model/DataContral.h"
#include "present/AudioControl.h"
#include "ui/UIRoot.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

// The whole game, headless, started as the command line would start it, on a save directory of
// its own per test, with the log captured and every static cleared around each test.
class AppTest : public ::testing::Test {
public:
    void SetUp() override {
        ResetStatics();
        eng::Log::SetStderrLevel(eng::LogLevel::Error);
        eng::Log::SetCapture([this](eng::LogLevel, std::string_view text) { logged.emplace_back(text); });
        dir = std::filesystem::temp_directory_path() /
              ("apptest-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        options.headless = true;
        options.saveDir = dir.string();
        options.resourceRoot = SLIME_RESOURCE_DIR;
        options.scene = "Demo";  // the UI demo: its panels are what these scripts drive
    }
    void TearDown() override {
        app.reset();
        ResetStatics();
        std::filesystem::remove_all(dir);
    }
    static void ResetStatics() {
        DataContral::Reset();
        EvtDispatcher::RemoveAllListener();
        RedPointTree::Reset();
        ToolManager::Reset();
        UIRoot::Inst = nullptr;
        UIRoot::CanShowPanel = true;
        AudioControl::inst = nullptr;
        WallClock::Reset();
        eng::Log::Reset();
    }

    // One run of the game with this script (kept as test.script in the save directory); the exit
    // status. The app stays up until the next run or the end of the test, for inspection.
    int RunScript(std::string_view text) {
        if (const std::optional<int> status = StartScript(text)) return *status;
        return app->Run();
    }
    // RunScript up to the first frame: the start-up's exit status, or nothing when app->Run()
    // may follow.
    std::optional<int> StartScript(std::string_view text) {
        app.reset();
        ResetGameStatics();
        const std::filesystem::path file = dir / "test.script";
        std::ofstream(file) << text;
        options.script = file.string();
        app = std::make_unique<App>(options);
        return app->Start();
    }

    // A file in the save directory, for a script to write.
    std::string File(const std::string& name) const { return (dir / name).string(); }
    // A file the script wrote there (a dump), as JSON.
    nlohmann::json ReadJson(const std::string& name) const {
        std::ifstream in(dir / name);
        std::stringstream text;
        text << in.rdbuf();
        return nlohmann::json::parse(text.str(), nullptr, false);
    }
    int Logged(std::string_view part) const {
        int n = 0;
        for (const std::string& line : logged) n += line.find(part) != std::string::npos;
        return n;
    }

    AppOptions options;
    std::unique_ptr<App> app;
    std::filesystem::path dir;
    std::vector<std::string> logged;

private:
    // Between two runs in one test, as between two launches: the process's statics start afresh
    // (the log and the wall clock go on).
    static void ResetGameStatics() {
        DataContral::Reset();
        EvtDispatcher::RemoveAllListener();
        RedPointTree::Reset();
        ToolManager::Reset();
    }
};
