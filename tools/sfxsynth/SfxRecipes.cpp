#include "SfxRecipes.h"

#include "SfxBuffer.h"
#include "SfxMusic.h"
#include "SfxNoise.h"
#include "present/SoundKeys.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

namespace {

using Wave = SfxVoice::Wave;
using Filter = SfxVoice::Filter;

constexpr float kPeak = 0.89f;       // about -1 dBFS
constexpr float kClickPeak = 0.6f;   // clicks are heard often: quieter

// A glassy musical note: harmonic partials, the higher ones dying sooner.
void Chime(SfxBuffer& b, double start, double note, float amp, double length, double decay) {
    constexpr struct {
        double ratio;
        float gain;
        double decayScale;
    } kPartials[] = {{1, 1.0f, 1.0}, {2, 0.35f, 1.6}, {3, 0.12f, 2.4}, {4.2, 0.05f, 3.0}};
    const double hz = MidiHz(note);
    for (const auto& p : kPartials) {
        if (hz * p.ratio > 16000) break;
        b.Add({.start = start, .length = length, .freq = hz * p.ratio, .amp = amp * p.gain, .attack = 0.002,
               .decay = decay * p.decayScale, .release = 0.03});
    }
}

// A struck coin: inharmonic partials, bright and short.
void Ting(SfxBuffer& b, double start, double hz, float amp, std::uint32_t seed) {
    constexpr struct {
        double ratio;
        float gain;
        double decay;
    } kPartials[] = {{1, 1.0f, 9}, {1.51, 0.5f, 13}, {2.76, 0.35f, 18}, {5.4, 0.15f, 26}};
    for (const auto& p : kPartials) {
        if (hz * p.ratio > 18000) break;
        b.Add({.start = start, .length = 0.32, .freq = hz * p.ratio, .amp = amp * p.gain, .attack = 0.0008,
               .decay = p.decay, .release = 0.03});
    }
    b.Add({.wave = Wave::Noise, .start = start, .length = 0.005, .amp = amp * 0.3f, .attack = 0.0005,
           .release = 0.003, .filter = Filter::HighPass, .cutoff = 6000, .seed = seed});
}

// A high shimmer of flickering noise.
void Sparkle(SfxBuffer& b, double start, double length, float amp, std::uint32_t seed) {
    b.Add({.wave = Wave::Noise, .start = start, .length = length, .amp = amp, .attack = 0.02, .decay = 4,
           .release = length * 0.4, .tremoloHz = 19, .tremoloDepth = 0.9, .filter = Filter::HighPass,
           .cutoff = 7000, .seed = seed});
}

// 弹窗播: a round bubble pop as a popup opens.
plat::AudioClipData Pop() {
    SfxBuffer b(0.16);
    b.Add({.length = 0.13, .freq = 260, .freqEnd = 820, .attack = 0.002, .decay = 16, .release = 0.03});
    b.Add({.length = 0.1, .freq = 520, .freqEnd = 1640, .amp = 0.22f, .attack = 0.002, .decay = 22, .release = 0.03});
    b.Add({.wave = Wave::Noise, .length = 0.015, .amp = 0.25f, .attack = 0.0005, .release = 0.01,
           .filter = Filter::BandPass, .cutoff = 2500, .q = 1.2, .seed = 11});
    return b.Finish(kPeak);
}

// 所有UI按钮点击: a crisp tick for every pressed button.
plat::AudioClipData Click() {
    SfxBuffer b(0.06);
    b.Add({.wave = Wave::Noise, .length = 0.008, .amp = 0.6f, .attack = 0.0005, .release = 0.006,
           .filter = Filter::HighPass, .cutoff = 3000, .seed = 21});
    b.Add({.length = 0.05, .freq = 2200, .freqEnd = 1800, .amp = 0.7f, .attack = 0.0005, .decay = 90, .release = 0.01});
    b.Add({.length = 0.055, .freq = 1100, .amp = 0.3f, .attack = 0.0005, .decay = 60, .release = 0.01});
    return b.Finish(kClickPeak);
}

// 点击按钮音效: a hollow wooden tock for the bottom navigation.
plat::AudioClipData Tock() {
    SfxBuffer b(0.1);
    b.Add({.wave = Wave::Triangle, .length = 0.09, .freq = 880, .freqEnd = 740, .attack = 0.001, .decay = 45,
           .release = 0.02});
    b.Add({.length = 0.05, .freq = 1760, .amp = 0.3f, .attack = 0.001, .decay = 80, .release = 0.01});
    b.Add({.wave = Wave::Noise, .length = 0.012, .amp = 0.35f, .attack = 0.0005, .release = 0.008,
           .filter = Filter::BandPass, .cutoff = 1500, .q = 2, .seed = 31});
    return b.Finish(kClickPeak);
}

// 一堆钱币时: a handful of coins pouring out, thick at first.
plat::AudioClipData Coins() {
    SfxBuffer b(1.0);
    SfxNoise rng(41);
    constexpr int kCoins = 18;
    for (int i = 0; i < kCoins; ++i) {
        const double u = static_cast<double>(i) / kCoins;
        const double t = 0.62 * std::pow(u, 1.5) + rng.Range(0.0, 0.02);
        const auto amp = static_cast<float>(rng.Range(0.45, 0.9) * (1.0 - 0.4 * u));
        Ting(b, t, rng.Range(2200, 3400), amp, static_cast<std::uint32_t>(100 + i));
    }
    return b.Finish(kPeak);
}

// 领取奖励时-任务-结算: a bright rising arpeggio with a glitter tail.
plat::AudioClipData Reward() {
    SfxBuffer b(0.7);
    int step = 0;
    for (int note : {84, 88, 91, 96}) Chime(b, 0.06 * step++, note, 0.5f, 0.45, 6);
    Sparkle(b, 0.18, 0.45, 0.08f, 51);
    return b.Finish(kPeak);
}

// A brass note: two slightly detuned saws through a low pass.
void Brass(SfxBuffer& b, double start, double length, int note, float amp, double decay, double vibrato) {
    for (double detune : {0.9977, 1.0023}) {
        b.Add({.wave = Wave::Saw, .start = start, .length = length, .freq = MidiHz(note) * detune, .amp = amp,
               .attack = 0.02, .decay = decay, .release = std::min(0.25, length * 0.3), .vibratoHz = 5.5,
               .vibratoDepth = vibrato, .filter = Filter::LowPass, .cutoff = 3200, .cutoffEnd = 1400, .q = 0.9});
    }
}

// 打完boss后结算弹窗出现就播: a "ta-ta-ta-taaa" fanfare with a chord under the last note.
plat::AudioClipData Fanfare() {
    SfxBuffer b(1.2);
    int step = 0;
    for (int note : {72, 76, 79}) Brass(b, 0.13 * step++, 0.11, note, 0.35f, 0, 0);
    Brass(b, 0.39, 0.78, 84, 0.35f, 1.2, 0.006);
    for (int note : {72, 76, 79}) Brass(b, 0.39, 0.78, note, 0.14f, 1.2, 0);
    b.Add({.wave = Wave::Noise, .start = 0.39, .length = 0.75, .amp = 0.06f, .attack = 0.002, .decay = 4,
           .release = 0.2, .filter = Filter::HighPass, .cutoff = 5000, .seed = 61});
    return b.Finish(kPeak);
}

// boss打主角时播放: a heavy body blow, a falling thump with a smack on top.
plat::AudioClipData Thud() {
    SfxBuffer b(0.5);
    b.Add({.length = 0.46, .freq = 140, .freqEnd = 42, .attack = 0.001, .decay = 7, .release = 0.08, .drive = 1.5});
    b.Add({.wave = Wave::Noise, .length = 0.2, .amp = 0.8f, .attack = 0.001, .decay = 18, .release = 0.05,
           .filter = Filter::LowPass, .cutoff = 900, .cutoffEnd = 200, .seed = 71});
    b.Add({.wave = Wave::Noise, .length = 0.02, .amp = 0.25f, .attack = 0.0005, .release = 0.01,
           .filter = Filter::BandPass, .cutoff = 3000, .q = 1.0, .seed = 72});
    return b.Finish(kPeak);
}

// 升级成功音效: three quick steps up, then a ringing major chord.
plat::AudioClipData Upgrade() {
    SfxBuffer b(0.8);
    int step = 0;
    for (int note : {76, 79, 84}) {
        b.Add({.wave = Wave::Square, .start = 0.07 * step++, .length = 0.09, .freq = MidiHz(note), .amp = 0.4f,
               .attack = 0.003, .decay = 6, .release = 0.02, .filter = Filter::LowPass, .cutoff = 3000});
    }
    for (int note : {84, 88, 91}) Chime(b, 0.21, note, 0.45f, 0.57, 4);
    Sparkle(b, 0.21, 0.5, 0.07f, 81);
    return b.Finish(kPeak);
}

// 身体变大时播放一次: a swelling rising chime as the slime grows.
plat::AudioClipData Grow() {
    SfxBuffer b(0.85);
    b.Add({.length = 0.62, .freq = 300, .freqEnd = 900, .amp = 0.35f, .attack = 0.05, .decay = 2, .release = 0.2,
           .vibratoHz = 7, .vibratoDepth = 0.01});
    int step = 0;
    for (int note : {72, 76, 79, 84, 88}) Chime(b, 0.1 * step++, note, 0.5f, 0.4, 7);
    return b.Finish(kPeak);
}

// 加门: a cheerful up-blip for a door that adds.
plat::AudioClipData GateUp() {
    SfxBuffer b(0.35);
    b.Add({.wave = Wave::Square, .length = 0.08, .freq = MidiHz(83), .amp = 0.5f, .attack = 0.002, .release = 0.01,
           .filter = Filter::LowPass, .cutoff = 4000});
    b.Add({.wave = Wave::Square, .start = 0.08, .length = 0.26, .freq = MidiHz(88), .amp = 0.5f, .attack = 0.002,
           .decay = 6, .release = 0.05, .filter = Filter::LowPass, .cutoff = 4000});
    b.Add({.wave = Wave::Triangle, .start = 0.08, .length = 0.26, .freq = MidiHz(100), .amp = 0.2f, .attack = 0.002,
           .decay = 9, .release = 0.05});
    return b.Finish(kPeak);
}

// 减门: a falling "wah-wah" for a door that takes away.
plat::AudioClipData GateDown() {
    SfxBuffer b(0.45);
    const auto wah = [&b](double start, double length, int note, double vibrato) {
        b.Add({.wave = Wave::Square, .start = start, .length = length, .freq = MidiHz(note), .freqEnd = MidiHz(note - 1),
               .amp = 0.5f, .attack = 0.01, .decay = 2, .release = 0.06, .vibratoHz = 6, .vibratoDepth = vibrato,
               .filter = Filter::LowPass, .cutoff = 1600, .cutoffEnd = 700, .q = 1.5});
    };
    wah(0, 0.14, 67, 0);
    wah(0.15, 0.29, 62, 0.012);
    return b.Finish(kPeak);
}

// 许多弹窗: a whoosh that ends in a pop and a glint, as a reward panel opens.
plat::AudioClipData PanelWhoosh() {
    SfxBuffer b(0.5);
    b.Add({.wave = Wave::Noise, .length = 0.25, .amp = 0.6f, .attack = 0.12, .release = 0.1,
           .filter = Filter::BandPass, .cutoff = 400, .cutoffEnd = 3000, .q = 1.5, .seed = 91});
    b.Add({.start = 0.2, .length = 0.12, .freq = 400, .freqEnd = 1200, .amp = 0.8f, .attack = 0.002, .decay = 15,
           .release = 0.03});
    Chime(b, 0.24, 91, 0.35f, 0.25, 10);
    return b.Finish(kPeak);
}

// 抽卡获得物品跟特效一起播: a magic swell into a bright arpeggio, for a collected card.
plat::AudioClipData CardCollect() {
    SfxBuffer b(1.0);
    b.Add({.wave = Wave::Noise, .length = 0.4, .amp = 0.35f, .attack = 0.2, .release = 0.15,
           .filter = Filter::BandPass, .cutoff = 800, .cutoffEnd = 6000, .q = 3, .seed = 101});
    b.Add({.start = 0.25, .length = 0.6, .freq = MidiHz(60), .amp = 0.3f, .attack = 0.005, .decay = 4, .release = 0.15});
    int step = 0;
    for (int note : {79, 84, 88, 91, 96}) Chime(b, 0.25 + 0.05 * step++, note, 0.45f, 0.5, 5);
    Sparkle(b, 0.3, 0.6, 0.12f, 102);
    return b.Finish(kPeak);
}

// 抽卡光效闪动播1..4: a glinting "shing" as a card flashes, one note each.
plat::AudioClipData CardFlash(int note) {
    SfxBuffer b(0.35);
    Chime(b, 0, note, 0.6f, 0.33, 9);
    b.Add({.start = 0, .length = 0.2, .freq = MidiHz(note) * 2.76, .amp = 0.15f, .attack = 0.001, .decay = 20,
           .release = 0.03});
    b.Add({.wave = Wave::Noise, .length = 0.12, .amp = 0.18f, .attack = 0.005, .decay = 25, .release = 0.03,
           .filter = Filter::HighPass, .cutoff = 6000, .seed = static_cast<std::uint32_t>(110 + note)});
    return b.Finish(kPeak);
}

// 拉霸转动时音效: the reels spinning up, a ratchet of clicks over a whir.
plat::AudioClipData SlotSpin() {
    SfxBuffer b(1.2);
    b.Add({.wave = Wave::Saw, .length = 1.2, .freq = 90, .amp = 0.06f, .attack = 0.2, .release = 0.2, .tremoloHz = 16,
           .tremoloDepth = 0.3, .filter = Filter::LowPass, .cutoff = 400});
    std::uint32_t seed = 120;
    // Clicks come 12 a second at first and 32 a second once the reels are up to speed.
    for (double t = 0.01; t < 1.15;) {
        b.Add({.wave = Wave::Noise, .start = t, .length = 0.012, .amp = 0.45f, .attack = 0.0005, .release = 0.006,
               .filter = Filter::BandPass, .cutoff = 2500, .q = 4, .seed = seed++});
        b.Add({.start = t, .length = 0.015, .freq = 1300, .amp = 0.3f, .attack = 0.0005, .decay = 150, .release = 0.005});
        t += 1.0 / (12.0 + 20.0 * std::min(1.0, t / 0.4));
    }
    return b.Finish(kPeak);
}

// EatSound: a soft wet gulp, a falling "glu" and a little bubble. It is played at rising pitches
// up to 1.9 in quick succession, so it is short and low.
plat::AudioClipData Eat() {
    SfxBuffer b(0.18);
    b.Add({.length = 0.09, .freq = 330, .freqEnd = 140, .attack = 0.004, .decay = 10, .release = 0.03});
    b.Add({.length = 0.09, .freq = 660, .freqEnd = 280, .amp = 0.2f, .attack = 0.004, .decay = 14, .release = 0.03});
    b.Add({.start = 0.08, .length = 0.07, .freq = 180, .freqEnd = 520, .amp = 0.6f, .attack = 0.004, .release = 0.03});
    b.Add({.wave = Wave::Noise, .length = 0.06, .amp = 0.15f, .attack = 0.005, .release = 0.04,
           .filter = Filter::LowPass, .cutoff = 700, .q = 1.0, .seed = 131});
    return b.Finish(kPeak);
}

// 吐东西时升调: a spit, "ptoo": a puff of breath and a short falling hoot.
plat::AudioClipData Spit() {
    SfxBuffer b(0.25);
    b.Add({.wave = Wave::Noise, .length = 0.02, .amp = 0.8f, .attack = 0.001, .decay = 60, .release = 0.005,
           .filter = Filter::LowPass, .cutoff = 1800, .seed = 141});
    b.Add({.wave = Wave::Triangle, .start = 0.02, .length = 0.2, .freq = 560, .freqEnd = 400, .amp = 0.7f,
           .attack = 0.01, .decay = 8, .release = 0.06});
    b.Add({.start = 0.02, .length = 0.2, .freq = 1120, .freqEnd = 800, .amp = 0.2f, .attack = 0.01, .decay = 10,
           .release = 0.06});
    b.Add({.wave = Wave::Noise, .start = 0.02, .length = 0.12, .amp = 0.2f, .attack = 0.005, .decay = 20,
           .release = 0.03, .filter = Filter::BandPass, .cutoff = 1200, .q = 1.0, .seed = 142});
    return b.Finish(kPeak);
}

// SadFrog: a sad "rib-bit", two croaks, the second lower and dragging.
plat::AudioClipData SadFrog() {
    SfxBuffer b(0.9);
    const auto croak = [&b](double start, double length, double from, double to, double formant, double formantEnd,
                            double pulses) {
        b.Add({.wave = Wave::Saw, .start = start, .length = length, .freq = from, .freqEnd = to, .attack = 0.01,
               .release = length * 0.3, .tremoloHz = pulses, .tremoloDepth = 0.85, .filter = Filter::BandPass,
               .cutoff = formant, .cutoffEnd = formantEnd, .q = 2, .drive = 0.5});
        b.Add({.start = start, .length = length, .freq = from, .freqEnd = to, .amp = 0.15f, .attack = 0.01,
               .release = length * 0.3, .tremoloHz = pulses, .tremoloDepth = 0.85});
    };
    croak(0, 0.28, 150, 130, 700, 0, 28);
    croak(0.34, 0.5, 125, 88, 600, 450, 22);
    return b.Finish(kPeak);
}

struct Recipe {
    std::string_view key;
    plat::AudioClipData (*make)();
};
constexpr Recipe kRecipes[] = {
    {SoundKeys::Bgm, SfxMusic::Bgm},
    {"弹窗播", Pop},
    {"所有UI按钮点击", Click},
    {"点击按钮音效", Tock},
    {"一堆钱币时", Coins},
    {"领取奖励时-任务-结算", Reward},
    {"打完boss后结算弹窗出现就播", Fanfare},
    {"boss打主角时播放", Thud},
    {"升级成功音效", Upgrade},
    {"身体变大时播放一次", Grow},
    {"加门", GateUp},
    {"减门", GateDown},
    {"许多弹窗", PanelWhoosh},
    {"抽卡获得物品跟特效一起播", CardCollect},
    {"抽卡光效闪动播1", [] { return CardFlash(84); }},
    {"抽卡光效闪动播2", [] { return CardFlash(86); }},
    {"抽卡光效闪动播3", [] { return CardFlash(88); }},
    {"抽卡光效闪动播4", [] { return CardFlash(91); }},
    {SoundKeys::SlotSpin, SlotSpin},
    {SoundKeys::Eat, Eat},
    {SoundKeys::Spit, Spit},
    {SoundKeys::SadFrog, SadFrog},
};

// The recipes follow the game's key list one for one, so a new key cannot go without a sound.
constexpr bool CoversEveryKey() {
    if (std::size(kRecipes) != SoundKeys::All.size()) return false;
    for (std::size_t i = 0; i < SoundKeys::All.size(); ++i) {
        if (kRecipes[i].key != SoundKeys::All[i]) return false;
    }
    return true;
}
static_assert(CoversEveryKey(), "every key of SoundKeys::All needs a recipe here, in the same order");

}  // namespace

std::optional<plat::AudioClipData> SfxRecipes::Make(std::string_view key) {
    const auto it = std::find_if(std::begin(kRecipes), std::end(kRecipes), [key](const Recipe& r) { return r.key == key; });
    if (it == std::end(kRecipes)) return std::nullopt;
    return it->make();
}
