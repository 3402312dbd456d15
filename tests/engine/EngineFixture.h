#pragma once
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RenderSystem.h"
#include "platform/Renderer.h"
#include "platform/Window.h"

#include <glm/vec2.hpp>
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
    // A real 540 x 1170 window with the GL renderer behind the engine's drawing. It needs an X
    // display (the test command provides a virtual one): check DISPLAY and skip first.
    std::unique_ptr<plat::Window> OpenGlWindow(const char* title) {
        std::string error;
        auto window = plat::CreateSdlWindow(title, 540, 1170, &error);
        auto gl = window ? plat::CreateGlRenderer(&error) : nullptr;
        if (!gl) {
            ADD_FAILURE() << error;
            return nullptr;
        }
        engine->Service<eng::RenderSystem>().UseRenderer(std::move(gl));
        engine->SetScreenSize(window->width(), window->height());
        return window;
    }
    // Pointer input as a script gives it, at screen pixels (origin bottom left), each followed by a
    // frame. Tap presses and releases within one frame.
    void Tap(glm::vec2 at) {
        engine->input().PointerDown(at);
        engine->input().PointerUp(at);
        Frames(1);
    }
    void Down(glm::vec2 at) {
        engine->input().PointerDown(at);
        Frames(1);
    }
    void MoveTo(glm::vec2 at) {
        engine->input().PointerMove(at);
        Frames(1);
    }
    void Up(glm::vec2 at) {
        engine->input().PointerUp(at);
        Frames(1);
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
