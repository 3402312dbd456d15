#include "SfxRecipes.h"
#include "platform/Wav.h"
#include "present/SoundKeys.h"

#include <benchmark/benchmark.h>

namespace {

// The whole clip set as the build makes it (synthesis and WAV encoding, no file writes): it runs
// whenever the synthesiser changes, so it should stay well under a second.
void BM_SynthesiseAllClips(benchmark::State& state) {
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (std::string_view key : SoundKeys::All) bytes += plat::EncodeWav16(*SfxRecipes::Make(key)).size();
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_SynthesiseAllClips)->Unit(benchmark::kMillisecond);

// The music loop alone, most of that time.
void BM_SynthesiseMusic(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(SfxRecipes::Make(SoundKeys::Bgm));
}
BENCHMARK(BM_SynthesiseMusic)->Unit(benchmark::kMillisecond);

}  // namespace
