#pragma once
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A fresh engine per test with a loaded empty scene and the log captured.
class EngineTest : public ::testing::Test {
public:
    void SetUp() override {
        eng::Log::Reset();
        eng::Log::SetStderrLevel(eng::LogLevel::Error);
        eng::Log::SetCapture([this](eng::LogLevel, std::string_view text) { logged.emplace_back(text); });
        engine = std::make_unique<eng::Engine>(settings);
        engine->RegisterScene("Test", [] {});
        engine->LoadSceneNow("Test");
    }
    void TearDown() override {
        engine.reset();
        eng::Log::Reset();
    }

    // Runs n frames of frameSeconds each.
    void Frames(int n, double frameSeconds = 1.0 / 120.0) {
        for (int i = 0; i < n; ++i) engine->Frame(frameSeconds);
    }
    bool LogContains(const std::string& part) const {
        for (const auto& l : logged) {
            if (l.find(part) != std::string::npos) return true;
        }
        return false;
    }

    eng::EngineSettings settings;
    std::unique_ptr<eng::Engine> engine;
    std::vector<std::string> logged;
};
