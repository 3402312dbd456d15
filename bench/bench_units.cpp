// What maps cost: sampling a unit's volume at build time (per sample count, to choose the baker's),
// making a map of 1,000 units from its template, and a free-update look pass over them.
#include "core/GameSupport.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "game/BaseMap.h"
#include "game/BaseUnit.h"
#include "game/MapTemplates.h"
#include "game/OBJVolume.h"
#include "game/UnitMaterials.h"
#include "game/UnitModels.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <vector>

namespace {

const char* const kModels[] = {"crumb", "fruit", "cup", "book", "toyblock", "chair", "table", "sofa", "car", "clock"};

struct World {
    std::unique_ptr<eng::Engine> engine;
    explicit World() {
        eng::Log::SetStderrLevel(eng::LogLevel::Error);
        engine = std::make_unique<eng::Engine>();
        engine->RegisterScene("Bench", [] {});
        engine->LoadSceneNow("Bench");
        eng::GameObject::Create("GameSupport")->AddComponent<GameSupport>();
        UnitMaterials::Register(engine->resources());
        UnitModels::RegisterDefaults(engine->resources());
    }
};

// A map of count units on a grid 2 apart, kinematic, models in turn.
nlohmann::json GridMap(int count) {
    nlohmann::json units = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        units.push_back({{"Name", "U" + std::to_string(i)}, {"Model", kModels[i % 10]}, {"SizeLV", 1 + i % 3},
                         {"IsStand", true}, {"Position", {(i % 40) * 2.0f, 0, (i / 40) * 2.0f}}});
    }
    return {{"Units", units}};
}

void BM_UnitVolume(benchmark::State& state) {
    World world;
    BaseMap* map = MapTemplates::Build(*eng::GameObject::Create("Map"), GridMap(1), "Bench");
    eng::GameObject* unit = map->transform()->Find("U0")->gameObject();
    const int samples = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(OBJVolume::GetCalculateVolume(unit, samples));
    state.counters["rays"] = static_cast<double>(samples) * samples * samples;
}
BENCHMARK(BM_UnitVolume)->Arg(20)->Arg(40)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_InstantiateMap1000(benchmark::State& state) {
    World world;
    MapTemplates::Register(world.engine->resources(), "Map_Bench", GridMap(1000));
    world.engine->resources().LoadTemplate("Map/Map_Bench");  // built once, as in the game
    for (auto _ : state) {
        eng::GameObject* map = world.engine->resources().Instantiate("Map/Map_Bench");
        state.PauseTiming();
        eng::GameObject::Destroy(map);
        world.engine->Frame(0.0);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InstantiateMap1000)->Unit(benchmark::kMillisecond);

// Every unit wants a new look each pass: the five free-update buckets run once (the hub's own
// stepping and the frame around it are left out).
void BM_LookPass1000(benchmark::State& state) {
    World world;
    GameSupport* hub = GameSupport::Inst;
    BaseMap* map = MapTemplates::Build(*eng::GameObject::Create("Map"), GridMap(1000), "Bench");
    std::vector<BaseUnit*> units = map->gameObject()->GetComponentsInChildren<BaseUnit>();
    bool on = false;
    for (auto _ : state) {
        on = !on;
        for (BaseUnit* u : units) u->SetSelectState(on);
        for (const GameSupport::ActionList& bucket : hub->FreeUpdateList) bucket.Invoke();
    }
}
BENCHMARK(BM_LookPass1000)->Unit(benchmark::kMillisecond);

}  // namespace
