#include "engine/AdSystem.h"

#include "engine/Engine.h"
#include "engine/Log.h"

namespace eng {

namespace {
// The network draws its fills from a stream of its own, so ads do not shift the game's draws.
constexpr std::uint64_t kAdStream = 0x6164736e6574ULL;
}  // namespace

AdSystem::AdSystem() : engine_(Engine::Get()), network_(engine_.settings().seed ^ kAdStream) {
    network_.SetLogSink([](bool warning, std::string_view line) {
        if (warning) {
            Log::Warning("ads: {}", line);
        } else {
            Log::Info("ads: {}", line);
        }
    });
}

AdSystem& AdSystem::Get() { return Engine::Get().Service<AdSystem>(); }

void AdSystem::Render() { network_.Step(engine_.time().unscaledDeltaTime); }

}  // namespace eng
