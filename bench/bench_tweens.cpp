#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/TweenManager.h"
#include "engine/Tweens.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr double kFrame = 1.0 / 120.0;

// An engine with n objects in a scene, each with an endless yoyo DOMove when tweened.
std::unique_ptr<eng::Engine> MakeScene(int n, bool tweened) {
    auto engine = std::make_unique<eng::Engine>();
    engine->RegisterScene("Bench", [] {});
    engine->LoadSceneNow("Bench");
    for (int i = 0; i < n; ++i) {
        eng::Transform* t = eng::GameObject::Create("o")->transform();
        const float x = static_cast<float>(i % 100);
        const float z = static_cast<float>(i / 100);
        t->set_position({x, 0.0f, z});
        if (tweened) {
            eng::DOMove(t, {x, 2.0f, z + 1.0f}, 0.5f + 0.01f * static_cast<float>(i % 50))
                .SetLoops(-1, eng::LoopType::Yoyo);
        }
    }
    engine->Frame(kFrame);  // every tween has started
    return engine;
}

// A whole engine frame with the tweens running.
void BM_FrameWithMoveTweens(benchmark::State& state) {
    auto engine = MakeScene(static_cast<int>(state.range(0)), true);
    for (auto _ : state) engine->Frame(kFrame);
    state.counters["tweens"] = static_cast<double>(engine->tweens().ActiveCount());
}
BENCHMARK(BM_FrameWithMoveTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same frame without tweens: what the engine costs around them.
void BM_FrameWithoutTweens(benchmark::State& state) {
    auto engine = MakeScene(static_cast<int>(state.range(0)), false);
    for (auto _ : state) engine->Frame(kFrame);
}
BENCHMARK(BM_FrameWithoutTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The tween update alone.
void BM_TweenManagerUpdate(benchmark::State& state) {
    auto engine = MakeScene(static_cast<int>(state.range(0)), true);
    eng::TweenManager& tweens = engine->tweens();
    for (auto _ : state) tweens.Update(static_cast<float>(kFrame), static_cast<float>(kFrame));
}
BENCHMARK(BM_TweenManagerUpdate)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
