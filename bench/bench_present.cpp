// Frame cost of the presentation bursts of play: a bite (pitch-stepped sound and a floating tip),
// an explosion per spat unit, and a reward's flying icons.
#include "engine/AudioClip.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "model/DataContral.h"
#include "model/PlayerInfo.h"
#include "present/AudioControl.h"
#include "present/PoolTemplates.h"
#include "present/Pool_Effect.h"
#include "present/Pool_OBJ.h"
#include "ui/UIRoot.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The boot's persistent services in a headless engine, with a short generated eating clip.
class PresentScene {
public:
    PresentScene() {
        eng::EngineSettings settings;
        settings.screenWidth = 1080;
        settings.screenHeight = 2340;
        engine = std::make_unique<eng::Engine>(settings);
        DataContral::playerData = std::make_shared<PlayerInfo>();
        RegisterPoolTemplates(engine->resources());
        for (const char* path : {"Pool/Pool_OBJ", "Pool/Pool_Effect", "Pool/Pool_Sound"}) engine->resources().Instantiate(path);
        plat::AudioClipData clip;
        clip.sampleRate = 22050;
        clip.samples.assign(2205, 0.25f);
        auto sound = std::make_shared<eng::AudioClip>(std::move(clip));
        for (const char* key : {"EatSound", "Bgm", "拉霸转动时音效"}) engine->resources().Register<eng::AudioClip>(std::string("Music/") + key, sound);
        eng::GameObject::Create("Main Camera")->AddComponent<eng::Camera>()->transform()->set_localPosition({0, 5, -10});
        UIRoot::Create();
        audio = eng::GameObject::Create("AudioControl")->AddComponent<AudioControl>();
        audio->Preloading();
        audio->Init();
    }
    ~PresentScene() {
        engine.reset();
        DataContral::Reset();
    }
    void Frame() { engine->Frame(1.0 / 120.0); }

    std::unique_ptr<eng::Engine> engine;
    AudioControl* audio = nullptr;
};

// One eaten unit per frame: the bite sound and a "+" tip over it.
void BM_BitePerFrame(benchmark::State& state) {
    PresentScene scene;
    for (int i = 0; i < 240; ++i) {  // warm the pools up
        scene.audio->ShowChangeSFX("EatSound");
        Pool_OBJ::ShowTip("+1", {0, 0, 0}, 1.0f);
        scene.Frame();
    }
    for (auto _ : state) {
        scene.audio->ShowChangeSFX("EatSound");
        Pool_OBJ::ShowTip("+1", {0, 0, 0}, 1.0f);
        scene.Frame();
    }
}
BENCHMARK(BM_BitePerFrame)->Unit(benchmark::kMicrosecond);

// Fifteen flying currency icons out and back, and an explosion, per frame.
void BM_RewardBurst(benchmark::State& state) {
    PresentScene scene;
    std::vector<eng::Transform*> icons;
    auto burst = [&] {
        for (int i = 0; i < 15; ++i) icons.push_back(Pool_OBJ::GetResources("CurrencyIcon", UIRoot::Inst->Root));
        Pool_Effect::GetResources("Explosion", 1.0f);
        scene.Frame();
        for (eng::Transform* icon : icons) Pool_OBJ::RemoveResources(icon);
        icons.clear();
    };
    for (int i = 0; i < 240; ++i) burst();
    for (auto _ : state) burst();
}
BENCHMARK(BM_RewardBurst)->Unit(benchmark::kMicrosecond);

}  // namespace
