// Boot to the first interactive frame, headless: from the boot scene's creation (templates, pools,
// services), through the data load on a consented profile past the tutorial, to the main screen of
// "Play" on its first frame.
#include "core/BootScenes.h"
#include "core/EvtDispatcher.h"
#include "core/RedPointTree.h"
#include "core/ToolManager.h"
#include "engine/AdSystem.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/UITemplate.h"
#include "game/GameScenes.h"
#include "model/DataContral.h"
#include "model/MemorySaveStore.h"
#include "ui/UIRoot.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

// The build writes the resources beside the bench directory.
std::filesystem::path ResourceRoot() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path("resources") : exe.parent_path().parent_path() / "resources";
}

void ResetStatics() {
    DataContral::Reset();
    ResetGameStatics();
    ToolManager::Reset();
    RedPointTree::Reset();
    EvtDispatcher::RemoveAllListener();
}

void BM_BootToMainScreen(benchmark::State& state) {
    eng::Log::SetStderrLevel(eng::LogLevel::Error);
    int frames = 0;
    for (auto _ : state) {
        ResetStatics();
        auto engine = std::make_unique<eng::Engine>();
        engine->resources().SetRoot(ResourceRoot());
        eng::UITemplate::RegisterFolder(engine->resources());
        auto store = std::make_shared<MemorySaveStore>();
        store->values["PlayerInfo"] = R"({"IsAgreePrivacy":true,"ShowNewTutorial":false})";
        DataContral::Store = store;
        RegisterBootScenes(*engine);
        RegisterGameScenes(*engine);
        engine->LoadSceneNow("S0");
        frames = 0;
        while ((engine->activeScene().name() != "Play" || !UIRoot::Inst || !UIRoot::Inst->FindByTypeName("MainPanel")) &&
               frames < 600) {
            engine->Frame(1.0 / 120.0);
            ++frames;
        }
        engine->Frame(1.0 / 120.0);
        state.PauseTiming();
        if (engine->activeScene().name() != "Play") state.SkipWithError("the boot did not reach Play");
        engine.reset();
        ResetStatics();
        state.ResumeTiming();
    }
    state.counters["frames"] = frames + 1;
}
BENCHMARK(BM_BootToMainScreen)->Unit(benchmark::kMillisecond);

}  // namespace
