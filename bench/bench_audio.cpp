#include "platform/AudioMixer.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kRate = 48000;
constexpr int kFrames10ms = kRate / 100;

std::shared_ptr<const plat::AudioClipData> Tone(int channels, int rate, double seconds) {
    auto c = std::make_shared<plat::AudioClipData>();
    c->channels = channels;
    c->sampleRate = rate;
    c->samples.resize(static_cast<std::size_t>(seconds * rate) * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < c->samples.size(); ++i) c->samples[i] = 0.3f * std::sin(0.05f * static_cast<float>(i));
    return c;
}

// What the game can have going at once: music, looped effects and a burst of pitched one-shots,
// mono and stereo, at rates other than the device's. Each iteration is one 10 ms device callback.
void BM_Mix10ms(benchmark::State& state) {
    const int voices = static_cast<int>(state.range(0));
    plat::AudioMixer mixer(kRate, 64);
    const auto mono = Tone(1, 22050, 1.0);
    const auto stereo = Tone(2, 44100, 1.0);
    for (int i = 0; i < voices; ++i) {
        mixer.Play(i % 4 == 0 ? stereo : mono, {0.5f, 1.0f + 0.1f * static_cast<float>(i % 10), true});
    }
    std::vector<float> out(static_cast<std::size_t>(kFrames10ms) * plat::AudioMixer::kChannels);
    for (auto _ : state) {
        mixer.Mix(out.data(), kFrames10ms);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["voices"] = mixer.playingCount();
}
BENCHMARK(BM_Mix10ms)->Arg(1)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
