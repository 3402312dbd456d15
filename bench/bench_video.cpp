// The tutorial clip: what one frame costs to decode, what a game frame costs while the clip plays
// on a screen, and how much memory the player holds.
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RawImage.h"
#include "engine/RectTransform.h"
#include "engine/Texture.h"
#include "engine/VideoClip.h"
#include "engine/VideoPlayer.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void BM_DecodeTutorialFrame(benchmark::State& state) {
    auto clip = eng::VideoClip::Load(SLIME_TUTORIAL_CLIP);
    if (!clip) {
        state.SkipWithError("no tutorial clip");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        auto frame = clip->Decode(i);
        benchmark::DoNotOptimize(frame);
        i = (i + 1) % clip->frameCount();
    }
    state.counters["clip_KB"] = static_cast<double>(clip->byteSize()) / 1024.0;
    state.counters["frame_KB"] = clip->width() * clip->height() * 4 / 1024.0;
}
BENCHMARK(BM_DecodeTutorialFrame)->Unit(benchmark::kMillisecond);

// One game frame at 60 fps with the clip playing on a canvas: a new picture every fourth frame.
void BM_FrameWithTutorialClip(benchmark::State& state) {
    eng::EngineSettings settings;
    settings.screenWidth = 1080;
    settings.screenHeight = 2340;
    eng::Log::SetStderrLevel(eng::LogLevel::Error);
    auto engine = std::make_unique<eng::Engine>(settings);
    engine->RegisterScene("Bench", [] {});
    engine->LoadSceneNow("Bench");
    auto* root = eng::RectTransform::Create("Canvas");
    root->gameObject()->AddComponent<eng::Canvas>();
    auto* screen = eng::RectTransform::Create("Screen", root);
    screen->set_sizeDelta({800.0f, 800.0f});
    screen->gameObject()->AddComponent<eng::RawImage>();
    auto* player = screen->gameObject()->AddComponent<eng::VideoPlayer>();
    player->url = SLIME_TUTORIAL_CLIP;
    if (!player->Play()) {
        state.SkipWithError("no tutorial clip");
        return;
    }
    for (auto _ : state) engine->Frame(1.0 / 60.0);
    state.counters["held_KB"] =
        static_cast<double>(player->clip()->byteSize() + player->texture()->image().byteSize()) / 1024.0;
}
BENCHMARK(BM_FrameWithTutorialClip)->Unit(benchmark::kMicrosecond);

}  // namespace
