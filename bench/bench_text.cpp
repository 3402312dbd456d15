#include "platform/Font.h"
#include "platform/GlyphAtlas.h"
#include "platform/TextLayout.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// About 500 drawn glyphs of Chinese and ASCII with a colour tag per sentence, like a long
// description panel.
std::string MixedText() {
    std::string text;
    for (int i = 0; i < 24; ++i) {
        text += "史莱姆吃掉了<color=#ffbe0f>" + std::to_string(100 + i) + "个</color>食物，Level up! ";
    }
    return text;
}

std::unique_ptr<plat::Font> LoadFont(benchmark::State& state) {
    std::string error;
    auto font = plat::Font::Load(plat::Font::FindDefaultPath(), &error);
    if (!font) state.SkipWithError(error.c_str());
    return font;
}

// Layout with every glyph already in the atlas: the per-frame cost of a changing text.
void BM_LayoutMixedWarm(benchmark::State& state) {
    auto font = LoadFont(state);
    if (!font) return;
    plat::GlyphAtlas atlas(*font);
    plat::TextLayout layout(atlas);
    plat::TextStyle style;
    style.size = 28.0f;
    style.boxWidth = state.range(0) ? 500.0f : 0.0f;
    style.wrap = state.range(0) != 0;
    const std::string text = MixedText();
    plat::TextLayoutResult result;
    layout.Layout(text, style, result);
    for (auto _ : state) {
        layout.Layout(text, style, result);
        benchmark::DoNotOptimize(result.quads.data());
    }
    state.counters["glyphs"] = static_cast<double>(result.quads.size());
    state.counters["lines"] = result.lineCount;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(result.quads.size()));
}
BENCHMARK(BM_LayoutMixedWarm)->ArgName("wrap")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Rasterising glyphs never seen before: the one-off cost when a new screen shows new characters.
void BM_RasteriseNewGlyphs(benchmark::State& state) {
    auto font = LoadFont(state);
    if (!font) return;
    for (auto _ : state) {
        plat::GlyphAtlas atlas(*font);
        for (char32_t cp = 0x4E00; cp < 0x4E00 + 100; ++cp) benchmark::DoNotOptimize(atlas.Get(cp, 28).x);
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_RasteriseNewGlyphs)->Unit(benchmark::kMicrosecond);

}  // namespace
