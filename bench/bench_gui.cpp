#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/Engine.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/LayoutGroup.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/RenderSystem.h"
#include "engine/Text.h"
#include "platform/Renderer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A headless engine on the reference screen with an empty scene loaded.
std::unique_ptr<eng::Engine> MakeEngine() {
    eng::EngineSettings settings;
    settings.screenWidth = 1080;
    settings.screenHeight = 2340;
    eng::Log::SetStderrLevel(eng::LogLevel::Error);
    auto engine = std::make_unique<eng::Engine>(settings);
    engine->RegisterScene("Bench", [] {});
    engine->LoadSceneNow("Bench");
    return engine;
}

// A screen of 200 widgets: five panels, each a vertical list of ten items, an item being a
// button's background, an icon, a label (50 texts in all) and a progress bar. The pointer rests
// over one of the buttons, so every frame raycasts into the full tree.
class GuiScreen {
public:
    GuiScreen() {
        engine_ = MakeEngine();
        eng::GameObject::Create("EventSystem")->AddComponent<eng::EventSystem>();
        auto* root = eng::RectTransform::Create("Canvas");
        canvas_ = root->gameObject()->AddComponent<eng::Canvas>();
        root->gameObject()->AddComponent<eng::CanvasScaler>();
        root->gameObject()->AddComponent<eng::GraphicRaycaster>();
        for (int p = 0; p < 5; ++p) {
            auto* panel = eng::RectTransform::Create(fmt::format("Panel{}", p), root);
            panel->set_anchoredPosition({0, 900.0f - 440.0f * p});
            panel->set_sizeDelta({1000, 420});
            auto* list = panel->gameObject()->AddComponent<eng::LayoutGroup>();
            list->spacing = 2;
            list->stretchChildren = true;
            for (int i = 0; i < 10; ++i) {
                auto* item = eng::RectTransform::Create(fmt::format("Item{}", i), panel);
                item->set_sizeDelta({1000, 40});
                item->gameObject()->AddComponent<eng::Image>()->set_color({0.2f, 0.3f, 0.6f, 1});
                item->gameObject()->AddComponent<eng::Button>();
                auto* icon = eng::RectTransform::Create("Icon", item);
                icon->SetAnchors({0, 0.5f}, {0, 0.5f});
                icon->set_anchoredPosition({30, 0});
                icon->set_sizeDelta({36, 36});
                icon->gameObject()->AddComponent<eng::Image>()->raycastTarget = false;
                auto* label = eng::RectTransform::Create("Label", item);
                label->SetAnchors({0, 0}, {0.6f, 1});
                label->set_offsetMin({60, 0});
                label->set_offsetMax({0, 0});
                auto* text = label->gameObject()->AddComponent<eng::Text>();
                text->set_text(fmt::format("金币 +{} <color=#ffbe0f>Level {}</color>", 100 * (p * 10 + i), i));
                text->set_fontSize(30);
                text->raycastTarget = false;
                texts_.push_back(text);
                auto* bar = eng::RectTransform::Create("Bar", item);
                bar->SetAnchors({0.65f, 0.3f}, {0.95f, 0.7f});
                bar->set_sizeDelta({0, 0});
                auto* fill = bar->gameObject()->AddComponent<eng::Image>();
                fill->set_type(eng::Image::Type::Filled);
                fill->set_fillAmount(0.1f * static_cast<float>(i));
                fill->raycastTarget = false;
            }
        }
        render_ = &engine_->Service<eng::RenderSystem>();
        engine_->input().PointerMove({540, 1170 + 900 - 21});
        Frame();  // builds every layout and glyph once
    }

    // One frame of GUI work: the event system's raycast and the layout groups' checks (the
    // engine frame) and the canvas's 2D layer, which the null renderer would not ask for.
    void Frame() {
        engine_->Frame(1.0 / 120.0);
        layer_.vertices.clear();
        layer_.indices.clear();
        layer_.batches.clear();
        canvas_->BuildLayer(*render_, layer_);
    }
    eng::Engine& engine() { return *engine_; }
    const std::vector<eng::Text*>& texts() const { return texts_; }
    const plat::Layer2D& layer() const { return layer_; }

private:
    std::unique_ptr<eng::Engine> engine_;
    eng::Canvas* canvas_ = nullptr;
    eng::RenderSystem* render_ = nullptr;
    std::vector<eng::Text*> texts_;
    plat::Layer2D layer_;
};

// Nothing changed: no layout and no geometry is rebuilt, only placed.
void BM_GuiFrameUnchanged(benchmark::State& state) {
    GuiScreen screen;
    for (auto _ : state) {
        screen.Frame();
        benchmark::DoNotOptimize(screen.layer().vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(screen.layer().vertices.size());
    state.counters["layouts"] = screen.texts()[0]->layoutCount();
}
BENCHMARK(BM_GuiFrameUnchanged)->Unit(benchmark::kMicrosecond);

// A counter text that changes every frame (a timer, a coin count).
void BM_GuiFrameOneTextChanges(benchmark::State& state) {
    GuiScreen screen;
    int n = 0;
    for (auto _ : state) {
        screen.texts()[7]->set_text(fmt::format("金币 +{}", ++n));
        screen.Frame();
        benchmark::DoNotOptimize(screen.layer().vertices.data());
    }
}
BENCHMARK(BM_GuiFrameOneTextChanges)->Unit(benchmark::kMicrosecond);

// The worst case: a new screen size every frame relays out every rectangle and text.
void BM_GuiFrameScreenResized(benchmark::State& state) {
    GuiScreen screen;
    bool tall = false;
    for (auto _ : state) {
        tall = !tall;
        screen.engine().SetScreenSize(1080, tall ? 2400 : 2340);
        screen.Frame();
        benchmark::DoNotOptimize(screen.layer().vertices.data());
    }
}
BENCHMARK(BM_GuiFrameScreenResized)->Unit(benchmark::kMicrosecond);

// A backend that draws nothing but counts what it was given, so the render system builds every
// overlay as it would for the GPU.
class CountingRenderer : public plat::Renderer {
public:
    bool isNull() const override { return false; }
    plat::TextureHandle CreateTexture(const plat::Image&, bool) override { return ++next_; }
    void UpdateTexture(plat::TextureHandle, const plat::Image&) override {}
    plat::MeshHandle CreateMesh(const plat::MeshData&) override { return ++next_; }
    void UpdateMesh(plat::MeshHandle, const plat::MeshData&) override {}
    plat::TargetHandle CreateTarget(int, int) override { return ++next_; }
    plat::TextureHandle TargetTexture(plat::TargetHandle t) const override { return t; }
    void Destroy(plat::TextureHandle) override {}
    void DestroyMesh(plat::MeshHandle) override {}
    void DestroyTarget(plat::TargetHandle) override {}
    void SetGlobalFloat(const std::string&, float) override {}
    void BeginFrame(int, int) override { layers = vertices = 0; }
    void DrawPass(const plat::CameraPass&) override {}
    void DrawLayer(const plat::Layer2D& layer) override {
        layers += !layer.indices.empty();
        vertices += static_cast<int>(layer.vertices.size());
    }
    void EndFrame() override {}
    plat::Image ReadPixels() override { return {}; }
    const plat::FrameStats& stats() const override { return stats_; }

    int layers = 0, vertices = 0;

private:
    std::uint32_t next_ = 0;
    plat::FrameStats stats_;
};

// 200 labels over units in front of the camera, each a dark plate and a level text: every one
// a world canvas of its own, or all of them under one world canvas.
class WorldLabels {
public:
    explicit WorldLabels(bool oneCanvas) {
        engine_ = MakeEngine();
        auto counting = std::make_unique<CountingRenderer>();
        renderer_ = counting.get();
        engine_->Service<eng::RenderSystem>().UseRenderer(std::move(counting));
        eng::GameObject* cam = eng::GameObject::Create("Main Camera");
        cam->set_tag("MainCamera");
        cam->transform()->set_position({0.0f, 12.0f, -10.0f});
        cam->transform()->set_localEulerAngles({45.0f, 0.0f, 0.0f});
        cam->AddComponent<eng::Camera>();
        eng::Transform* parent = nullptr;
        if (oneCanvas) {
            auto* layer = eng::RectTransform::Create("Labels");
            layer->gameObject()->AddComponent<eng::Canvas>()->renderMode = eng::Canvas::RenderMode::WorldSpace;
            parent = layer;
        }
        for (int i = 0; i < 200; ++i) {
            auto* label = eng::RectTransform::Create(fmt::format("Label{}", i), parent);
            if (!oneCanvas) label->gameObject()->AddComponent<eng::Canvas>()->renderMode = eng::Canvas::RenderMode::WorldSpace;
            label->set_sizeDelta({200, 60});
            label->set_localScale(glm::vec3(0.01f));
            label->set_position({-4.5f + 0.9f * static_cast<float>(i % 10), 1.0f, -2.0f + 0.8f * static_cast<float>(i / 10)});
            label->set_localEulerAngles({45.0f, 0.0f, 0.0f});
            label->gameObject()->AddComponent<eng::Image>()->set_color({0.1f, 0.1f, 0.15f, 0.8f});
            auto* num = eng::RectTransform::Create("Num", label);
            num->set_sizeDelta({200, 60});
            auto* text = num->gameObject()->AddComponent<eng::Text>();
            text->set_text(fmt::format("Lv {}", i));
            text->set_alignment(eng::TextAnchor::MiddleCenter);
            text->raycastTarget = false;
            labels_.push_back(label);
        }
        Frame();
    }
    void Frame() { engine_->Frame(1.0 / 120.0); }
    // Every label steps along with its unit.
    void Move(float step) {
        for (eng::RectTransform* l : labels_) l->set_position(l->position() + glm::vec3(step, 0.0f, 0.0f));
    }
    const CountingRenderer& renderer() const { return *renderer_; }

private:
    std::unique_ptr<eng::Engine> engine_;
    CountingRenderer* renderer_ = nullptr;
    std::vector<eng::RectTransform*> labels_;
};

void WorldLabelFrames(benchmark::State& state, bool oneCanvas, bool moving) {
    WorldLabels labels(oneCanvas);
    float step = 0.001f;
    for (auto _ : state) {
        if (moving) labels.Move(step = -step);
        labels.Frame();
    }
    state.counters["layers"] = labels.renderer().layers;
    state.counters["vertices"] = labels.renderer().vertices;
}

// A frame of 200 world labels: the engine frame and the render system's overlays.
void BM_WorldLabels200Canvases(benchmark::State& state) { WorldLabelFrames(state, false, false); }
BENCHMARK(BM_WorldLabels200Canvases)->Unit(benchmark::kMicrosecond);
void BM_WorldLabels200CanvasesMoving(benchmark::State& state) { WorldLabelFrames(state, false, true); }
BENCHMARK(BM_WorldLabels200CanvasesMoving)->Unit(benchmark::kMicrosecond);
void BM_WorldLabels200OnOneCanvas(benchmark::State& state) { WorldLabelFrames(state, true, false); }
BENCHMARK(BM_WorldLabels200OnOneCanvas)->Unit(benchmark::kMicrosecond);

}  // namespace
