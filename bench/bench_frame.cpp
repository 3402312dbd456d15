// Per-frame cost of the engine's update loop and routine scheduler at scale.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Time.h"

#include <benchmark/benchmark.h>

namespace {

class Spinner : public eng::Component {
public:
    float angle = 0.0f;
    void Update() override { angle += 90.0f * eng::Time::deltaTime(); }
};

class Waiter : public eng::Component {
public:
    eng::Routine WaitLong() { co_await eng::Seconds(1e9); }
    eng::Routine EveryFrame() {
        for (;;) co_await eng::NextFrame();
    }
};

std::unique_ptr<eng::Engine> MakeEngine() {
    eng::Log::SetStderrLevel(eng::LogLevel::Error);
    auto engine = std::make_unique<eng::Engine>();
    engine->RegisterScene("Bench", [] {});
    engine->LoadSceneNow("Bench");
    return engine;
}

void BM_UpdateComponents(benchmark::State& state) {
    auto engine = MakeEngine();
    for (int i = 0; i < state.range(0); ++i) eng::GameObject::Create("o")->AddComponent<Spinner>();
    engine->Frame(1.0 / 120.0);
    for (auto _ : state) engine->Frame(1.0 / 120.0);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_UpdateComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Routines made by one member of Waiter, one per object.
template <eng::Routine (Waiter::*Make)()>
void BM_Routines(benchmark::State& state) {
    auto engine = MakeEngine();
    for (int i = 0; i < state.range(0); ++i) {
        auto* w = eng::GameObject::Create("w")->AddComponent<Waiter>();
        w->StartRoutine((w->*Make)());
    }
    for (auto _ : state) engine->Frame(1.0 / 120.0);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Waiting on time: the common case (a timer, a delayed action).
BENCHMARK(BM_Routines<&Waiter::WaitLong>)->Name("BM_WaitingRoutines")->Arg(10000)->Unit(benchmark::kMicrosecond);
// Resumed on every frame: the worst case.
BENCHMARK(BM_Routines<&Waiter::EveryFrame>)->Name("BM_ResumedRoutines")->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
