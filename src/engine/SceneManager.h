#pragma once
#include "engine/Engine.h"

#include <functional>
#include <string>
#include <string_view>

namespace eng {

// Scene switching of the current engine, the way game code calls it.
class SceneManager {
public:
    static void Register(std::string name, std::function<void()> builder) {
        Engine::Get().RegisterScene(std::move(name), std::move(builder));
    }
    // Replaces the active scene at the end of the frame; an unknown name is logged and ignored.
    static void LoadScene(std::string_view name) { Engine::Get().LoadScene(name); }
    static Scene& GetActiveScene() { return Engine::Get().activeScene(); }
};

}  // namespace eng
