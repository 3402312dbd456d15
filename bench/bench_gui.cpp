#include "engine/Button.h"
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

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A screen of 200 widgets: five panels, each a vertical list of ten items, an item being a
// button's background, an icon, a label (50 texts in all) and a progress bar. The pointer rests
// over one of the buttons, so every frame raycasts into the full tree.
class GuiScreen {
public:
    GuiScreen() {
        eng::EngineSettings settings;
        settings.screenWidth = 1080;
        settings.screenHeight = 2340;
        eng::Log::SetStderrLevel(eng::LogLevel::Error);
        engine_ = std::make_unique<eng::Engine>(settings);
        engine_->RegisterScene("Bench", [] {});
        engine_->LoadSceneNow("Bench");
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

}  // namespace
