// A windowed frame under the real GL backend: 1,000 lit props, 200 GUI quads and 500 glyphs at
// 540x1170. Needs an X display (Xvfb with Mesa llvmpipe in the test command).
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/MeshBuilder.h"
#include "engine/MeshRenderer.h"
#include "engine/Quads2D.h"
#include "engine/RenderSystem.h"
#include "engine/TextSystem.h"
#include "engine/Transform.h"
#include "platform/Window.h"

#include <benchmark/benchmark.h>
#include <glm/gtc/matrix_transform.hpp>

#include <cstdlib>

namespace {

// Times whole frames of a real window: the benchmark fills an empty scene with props, puts this
// overlay over them, and then alternates an engine frame with a window present. The overlay
// rebuilds its quads and text on each BuildLayer call, so the layout work is part of the measured
// time. Window and renderer must exist before the scene is set up, and a few untimed frames run
// before the measuring starts.
class Hud : public eng::Overlay {
public:
    int sortingOrder() const override { return 0; }
    void BuildLayer(eng::RenderSystem& render, plat::Layer2D& layer) override {
        // One unit is one pixel of the 540x1170 window with y pointing up, which is why the text
        // lines below start at 1160 and step down by 30.
        layer.matrix = glm::ortho(0.0f, 540.0f, 0.0f, 1170.0f);
        eng::Quads2D q(layer);
        for (int i = 0; i < 200; ++i) {
            // Ten columns of 54 fill the width of 540, and twenty rows of 58 reach 1160. Quad 57
            // sits in column 7, row 5, at x 378, y 290.
            const float x = static_cast<float>(i % 10) * 54.0f, y = static_cast<float>(i / 10) * 58.0f;
            q.Quad({x + 2, y + 2, x + 50, y + 54}, {0, 0, 1, 1}, {0.2f, 0.3f, 0.5f, 0.35f});
        }
        auto& text = eng::Engine::Get().Service<eng::TextSystem>();
        plat::TextStyle style;
        style.size = 24;
        style.boxWidth = 520;
        for (int line = 0; line < 10; ++line) {
            // 50 glyphs a line, a Chinese and Latin mix like the game's labels.
            text.Layout("金币 x1250 经验 <color=#ffbe0f>+35</color> 等级 12 体型 3.5 史莱姆大胃王 Score 98765", style, laid_);
            const auto& img = text.atlas()->image();
            // The glyphs must be emitted before the next pass, because every line is laid out into
            // the same laid_.
            q.Glyphs(laid_, {10, 1160 - line * 30.0f}, text.AtlasTexture(render), {img.width(), img.height()});
        }
    }

private:
    plat::TextLayoutResult laid_;
};

void BM_WindowedFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no X display");
        return;
    }
    std::string error;
    // Declared before the engine, so it is destroyed after it and outlives the renderer handed
    // over below.
    auto window = plat::CreateSdlWindow("bench", 540, 1170, &error);
    auto gl = window ? plat::CreateGlRenderer(&error) : nullptr;
    if (!gl) {
        state.SkipWithError(error.c_str());
        return;
    }
    eng::Engine engine;
    engine.RegisterScene("Bench", [] {});
    engine.LoadSceneNow("Bench");
    auto& render = engine.Service<eng::RenderSystem>();
    render.UseRenderer(std::move(gl));
    engine.SetScreenSize(window->width(), window->height());

    auto* cam = eng::GameObject::Create("Cam")->AddComponent<eng::Camera>();
    cam->transform()->set_position({0, 38, -22});
    cam->transform()->set_eulerAngles({50, 0, 0});
    eng::GameObject::Create("Sun")->AddComponent<eng::Light>()->transform()->set_eulerAngles({50, -30, 0});

    // Props of a map: a handful of meshes and materials shared by many units.
    std::vector<std::shared_ptr<eng::Mesh>> meshes = {
        eng::MeshBuilder().Box().Build(), eng::MeshBuilder().Sphere(0.5f, glm::vec4(1), glm::mat4(1), 12, 8).Build(),
        eng::MeshBuilder().Cylinder(0.5f, 1.0f).Build(), eng::MeshBuilder().Cone().Build(),
        eng::MeshBuilder()
            .Box({1.2f, 0.1f, 0.8f}, glm::vec4(1), glm::translate(glm::mat4(1), {0, 0.5f, 0}))
            .Cylinder(0.05f, 0.5f, glm::vec4(0.6f, 0.4f, 0.2f, 1), glm::translate(glm::mat4(1), {0.5f, 0.25f, 0.3f}), 6)
            .Build()};
    std::vector<std::shared_ptr<eng::Material>> materials;
    for (int i = 0; i < 8; ++i) {
        materials.push_back(eng::Material::Make("M", eng::Material::Kind::Lit, {0.3f + 0.08f * i, 0.8f - 0.07f * i, 0.5f, 1}));
        materials.back()->set_flat(true);
    }
    for (int i = 0; i < 1000; ++i) {
        auto* r = eng::GameObject::Create("Unit")->AddComponent<eng::MeshRenderer>();
        r->set_mesh(meshes[static_cast<std::size_t>(i) % meshes.size()]);
        // The mesh changes with each unit but the material only after seven, so every one of the
        // 40 pairs occurs. Unit 6 takes mesh 1 with material 0, unit 7 mesh 2 with material 1.
        r->set_sharedMaterial(materials[static_cast<std::size_t>(i / 7) % materials.size()]);
        r->transform()->set_position({static_cast<float>(i % 20) * 1.1f - 10.5f, 0.5f, static_cast<float>(i / 20) * 0.9f - 10});
    }
    Hud hud;
    render.AddOverlay(&hud);
    for (int i = 0; i < 5; ++i) {  // warm: atlas filled, meshes uploaded
        engine.Frame(1.0 / 60);
        window->Present();
    }
    for (auto _ : state) {
        engine.Frame(1.0 / 60);
        window->Present();
    }
    // kIsRate divides the frame count by the elapsed time, which is wall time here because of
    // UseRealTime.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draws"] = render.stats().drawCalls;
    state.counters["instances"] = render.stats().instances;
    // The overlay was added by address and hud is destroyed before the engine, so it is taken out
    // first.
    render.RemoveOverlay(&hud);
}
BENCHMARK(BM_WindowedFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
