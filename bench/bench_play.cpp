// Frame cost of the main-mode play scene: eating on a crowded map, and the boss stage's spit
// routine with a large stock.
#include "core/EvtDispatcher.h"
#include "core/GameSupport.h"
#include "core/ToolManager.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "game/BaseGameControl.h"
#include "game/BaseMap.h"
#include "game/BaseUnit.h"
#include "game/GameScenes.h"
#include "game/MainGameControl.h"
#include "game/MainPlayer.h"
#include "game/MapTemplates.h"
#include "model/DataContral.h"
#include "model/MemorySaveStore.h"
#include "model/SaveStore.h"
#include "present/AudioControl.h"
#include "present/Pool_Effect.h"
#include "present/Pool_OBJ.h"
#include "present/Pool_Sound.h"
#include "present/UI_3D.h"
#include "present/VFX.h"
#include "sdk/SDKManager.h"
#include "ui/UIRoot.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kFrame = 1.0 / 120.0;

// The build writes the resources beside the bench directory.
std::filesystem::path ResourceRoot() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path("resources") : exe.parent_path().parent_path() / "resources";
}

// "Map/Map_Bench": the baked test map with its level-1 food units repeated on a grid over a larger
// floor until it holds unitCount units.
void RegisterBenchMap(eng::Resources& resources, int unitCount) {
    const auto text = resources.LoadText("Maps/Map_Test");
    if (!text) {
        std::fprintf(stderr, "bench_play: no baked Maps/Map_Test under %s\n", resources.root().c_str());
        return;
    }
    nlohmann::json map = nlohmann::json::parse(*text);
    std::vector<nlohmann::json> small;
    for (const nlohmann::json& u : map["Units"]) {
        if (u.value("Type", "") == "Food" && u.value("SizeLV", 0) == 1) small.push_back(u);
    }
    const float half = 24.0f;
    for (nlohmann::json& d : map["Decor"]) {
        nlohmann::json& pos = d["Position"];
        nlohmann::json& scale = d["Scale"];
        for (int axis : {0, 2}) {
            if (scale[axis].get<float>() > 10.0f) scale[axis] = half * 2.0f + 1.0f;
            if (std::abs(pos[axis].get<float>()) > 10.0f) pos[axis] = pos[axis].get<float>() > 0 ? half + 0.25f : -half - 0.25f;
        }
    }
    nlohmann::json& units = map["Units"];
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(unitCount))));
    const float step = 2.0f * (half - 1.0f) / static_cast<float>(side);
    for (int i = 0; static_cast<int>(units.size()) < unitCount && !small.empty(); ++i) {
        nlohmann::json u = small[static_cast<std::size_t>(i) % small.size()];
        u["Name"] = "Bench_" + std::to_string(i);
        u["Position"] = {-half + 1.0f + step * static_cast<float>(i % side), 0.0f,
                         -half + 1.0f + step * static_cast<float>(i / side)};
        units.push_back(std::move(u));
    }
    int food = 0;
    for (const nlohmann::json& u : units) food += u.value("Type", "") == "Food" ? 1 : 0;
    map["AllUnitNum"] = food;
    MapTemplates::Register(resources, "Map_Bench", map);
}

// One headless game: engine, data over a fresh save, the persistent services and the scene.
class BenchGame {
public:
    explicit BenchGame(int unitCount) {
        eng::Log::SetStderrLevel(eng::LogLevel::Error);
        engine_ = std::make_unique<eng::Engine>();
        engine_->resources().SetRoot(ResourceRoot());
        DataContral::Store = std::make_shared<MemorySaveStore>();
        std::string error;
        if (!DataContral::LoadData({}, &error)) std::fprintf(stderr, "bench_play: %s\n", error.c_str());
        DataContral::playerData->ShowNewTutorial = false;
        DataContral::IsShowClock = false;
        SDKManager::Create()->Init();
        RegisterGameScenes(*engine_);
        EnsurePersistentServices();
        RegisterBenchMap(engine_->resources(), unitCount);
        BaseGameControl::MapOverride = "Map/Map_Bench";
    }
    ~BenchGame() {
        engine_.reset();
        DataContral::Reset();
        EvtDispatcher::RemoveAllListener();
        ResetGameStatics();
        ToolManager::Reset();
    }
    // A fresh scene, started.
    MainGameControl* Start() {
        engine_->LoadScene("Play");
        Frame();
        StartMainGame();
        Frame();
        return MainGameControl::Inst;
    }
    void Frame() { engine_->Frame(kFrame); }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) Frame();
    }

private:
    std::unique_ptr<eng::Engine> engine_;
};

// The map's food units in hierarchy order, gathered once per scene (untimed).
std::vector<eng::Ref<BaseUnit>> FoodOf(const MainGameControl& c) {
    std::vector<eng::Ref<BaseUnit>> out;
    for (BaseUnit* u : c.Map->gameObject()->GetComponentsInChildren<BaseUnit>()) {
        if (u->UnitType == BaseUnitType::Food) out.emplace_back(u);
    }
    return out;
}

bool Eaten(const BaseUnit& u) { return !u.gameObject()->activeInHierarchy() || (!u.Colliders.empty() && u.Colliders[0] && !u.Colliders[0]->enabled()); }

// A frame of the play scene on a map of 1,000 units while the slime eats: before each frame it is
// put onto the next unit it can eat. A fresh scene is loaded, untimed, when the map has nothing
// left for it.
void BM_PlayFrameEating(benchmark::State& state) {
    BenchGame game(static_cast<int>(state.range(0)));
    MainGameControl* c = nullptr;
    std::vector<eng::Ref<BaseUnit>> food;
    std::size_t cursor = 0;
    long eaten = 0, scenes = 0, units = 0;
    auto next = [&]() -> BaseUnit* {
        for (std::size_t tries = 0; tries < food.size(); ++tries, cursor = (cursor + 1) % food.size()) {
            BaseUnit* u = food[cursor].get();
            if (u && !Eaten(*u) && u->SizeLV <= c->Player->SizeLV) return u;
        }
        return nullptr;
    };
    auto fresh = [&] {
        c = game.Start();
        food = FoodOf(*c);
        cursor = 0;
        ++scenes;
        units += static_cast<long>(food.size());
    };
    fresh();
    if (food.empty()) {
        state.SkipWithError("no food on the bench map: build the resources (maps) first");
        return;
    }
    for (auto _ : state) {
        BaseUnit* bite = next();
        if (!bite || c->BossStage()) {
            state.PauseTiming();
            fresh();
            bite = next();
            state.ResumeTiming();
        }
        const int before = c->Player->EatUnitNum();
        if (bite) {
            glm::vec3 to = bite->Pos();
            to.y = c->Player->transform()->position().y;
            c->Player->transform()->set_position(to);
        }
        game.Frame();
        eaten += c->Player->EatUnitNum() - before;
    }
    state.counters["eaten/frame"] = static_cast<double>(eaten) / static_cast<double>(state.iterations());
    state.counters["food units"] = static_cast<double>(units) / static_cast<double>(scenes);
}
BENCHMARK(BM_PlayFrameEating)->Arg(1000)->Unit(benchmark::kMillisecond);

// A frame of the boss stage while the slime spits a stock of 2,000 units (about 23 a tick, some
// 300 in the air at once). A new stage is set up, untimed, once the stock is spent.
void BM_PlayFrameSpitting(benchmark::State& state) {
    const int stock = static_cast<int>(state.range(0));
    BenchGame game(stock);
    MainGameControl* c = nullptr;
    auto setUp = [&] {
        c = game.Start();
        for (BaseUnit* u : c->Map->gameObject()->GetComponentsInChildren<BaseUnit>()) {
            if (u->UnitType == BaseUnitType::Food && c->Player->EatUnitNum() < stock) c->Player->OnEatUnit(u);
        }
        game.Run(0.5);
        c->EnterBoss();
        game.Run(1.2);
        c->mainPlayer->IsAttack = true;
    };
    setUp();
    if (c->Player->EatUnitNum() == 0) {
        state.SkipWithError("nothing to spit: build the resources (maps) first");
        return;
    }
    long spat = 0;
    for (auto _ : state) {
        if (c->IsEndGame || c->Player->EatUnitNum() == 0) {
            state.PauseTiming();
            setUp();
            state.ResumeTiming();
        }
        const int before = c->Player->EatUnitNum();
        game.Frame();
        spat += before - c->Player->EatUnitNum();
    }
    state.counters["spat/frame"] = static_cast<double>(spat) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_PlayFrameSpitting)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
