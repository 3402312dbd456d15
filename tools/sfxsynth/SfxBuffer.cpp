/*
 * Renders synthetic voices into one buffer of samples and turns the sum into a finished clip.
 * Add() runs each voice through the same chain: oscillator, optional filter, optional drive,
 * envelope and tremolo, then adds the result to what is already there. Voices share only the
 * buffer; phase, filter state and noise are local to each call, so their order does not matter
 * beyond float rounding. Finish() comes last, since it fades, scales and then moves the samples
 * out, leaving the buffer empty.
 */
#include "SfxBuffer.h"

#include "SfxNoise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kFadeIn = 0.001;   // seconds
constexpr double kFadeOut = 0.006;  // seconds
// 16 samples are about 0.36 ms, short enough for a smooth sweep while sparing a tan() and an exp()
// on the samples between.
constexpr int kCutoffStep = 16;     // samples between filter updates while the cutoff glides

// Smooths the steps of a naive saw or square (polyBLEP), so high notes do not alias.
double PolyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

// Expects a phase in [0, 1). Noise ignores phase and dt and draws one new value per call, so a
// voice's frequency has no effect on it.
double Oscillator(SfxVoice::Wave wave, double phase, double dt, SfxNoise& noise) {
    switch (wave) {
    case SfxVoice::Wave::Sine:
        return std::sin(kTwoPi * phase);
    case SfxVoice::Wave::Triangle:
        return 1.0 - 4.0 * std::abs(phase - 0.5);
    case SfxVoice::Wave::Square: {
        // The square also falls at phase 0.5, so the phase is shifted by half a turn and wrapped
        // to put that edge at 0, where the same correction is subtracted.
        const double half = phase + 0.5 >= 1.0 ? phase - 0.5 : phase + 0.5;
        return (phase < 0.5 ? 1.0 : -1.0) + PolyBlep(phase, dt) - PolyBlep(half, dt);
    }
    case SfxVoice::Wave::Saw:
        return 2.0 * phase - 1.0 - PolyBlep(phase, dt);
    case SfxVoice::Wave::Noise:
        return noise.Next();
    }
    return 0.0;
}

// A state-variable filter in its trapezoidal form: stable at any cutoff and while the cutoff moves.
class Svf {
public:
    // A higher q gives a smaller damping k_ and a sharper resonance; q must not be 0.
    Svf(SfxVoice::Filter type, double q) : type_(type), k_(1.0 / q) {}

    // Must run before Process(): with the initial zero coefficients a low pass gives silence. It
    // leaves the two state values alone, so the cutoff can move in mid-sound without a restart.
    void SetCutoff(double hz) {
        // The upper limit, 0.45 x 44100 = 19845 Hz, keeps the tangent away from its pole at half
        // the sample rate.
        const double g = std::tan(std::numbers::pi * std::clamp(hz, 10.0, 0.45 * SfxBuffer::kRate) / SfxBuffer::kRate);
        a1_ = 1.0 / (1.0 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    double Process(double v0) {
        const double v3 = v0 - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        // Both states carry over to the next sample, so samples must be passed in order and each
        // exactly once.
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        switch (type_) {
        case SfxVoice::Filter::LowPass:
            return v2;
        case SfxVoice::Filter::HighPass:
            return v0 - k_ * v1 - v2;
        case SfxVoice::Filter::BandPass:
            return v1;
        case SfxVoice::Filter::None:
            break;
        }
        return v0;
    }

private:
    SfxVoice::Filter type_;
    double k_;
    double a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0, ic2_ = 0;
};

// Attack and release ramps; the decay is applied by the caller, a sample at a time.
double Ramps(const SfxVoice& v, double t) {
    const double attack = v.attack > 0 ? std::min(1.0, t / v.attack) : 1.0;
    const double release = v.release > 0 ? std::clamp((v.length - t) / v.release, 0.0, 1.0) : 1.0;
    return attack * release;
}

// The log of the glide's ratio, so the value at u (0..1) of the way is from * exp(u * result).
double Glide(double from, double to) { return to > 0 && from > 0 ? std::log(to / from) : 0.0; }

}  // namespace

SfxBuffer::SfxBuffer(double seconds, bool loop)
    : samples_(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0f), loop_(loop) {}

void SfxBuffer::Add(const SfxVoice& v) {
    const auto size = static_cast<long>(samples_.size());
    const long first = std::lround(v.start * kRate);
    const long count = std::lround(v.length * kRate);
    // An empty buffer has to leave here, or the wrap of a loop would divide by zero.
    if (size == 0 || count <= 0) return;
    const double freqGlide = Glide(v.freq, v.freqEnd);
    const double cutoffGlide = Glide(v.cutoff, v.cutoffEnd);
    const bool filtered = v.filter != SfxVoice::Filter::None;
    SfxNoise noise(v.seed);
    Svf filter(v.filter, v.q);
    if (filtered) filter.SetCutoff(v.cutoff);
    const double drive = v.drive > 0 ? 1.0 + v.drive : 0.0;
    // Scales the curve so that an input of 1 still comes out as 1: a drive of 0.5 becomes 1.5, and
    // 1 / tanh(1.5) is about 1.105.
    const double driveScale = drive > 0 ? 1.0 / std::tanh(drive) : 1.0;
    const double decayStep = std::exp(-v.decay / kRate);
    double decay = 1.0;
    const bool steady = freqGlide == 0 && v.vibratoDepth <= 0;
    double dt = v.freq / kRate;
    double phase = 0.0;
    for (long i = 0; i < count; ++i) {
        long at = first + i;
        if (loop_) {
            // The remainder keeps the sign of a negative position, hence the second step: with
            // size 100, -3 becomes -3, then 97.
            at = (at % size + size) % size;
        } else if (at >= size) {
            break;
        } else if (at < 0) {
            continue;  // started before the clip: only its part inside is heard
        }
        const double t = static_cast<double>(i) / kRate;
        const double u = t / v.length;
        if (!steady) {
            double freq = v.freq * std::exp(freqGlide * u);
            if (v.vibratoDepth > 0) freq *= 1.0 + v.vibratoDepth * std::sin(kTwoPi * v.vibratoHz * t);
            dt = freq / kRate;
        }
        double s = Oscillator(v.wave, phase, dt, noise);
        // The phase is summed step by step rather than computed from t, so a changing frequency
        // bends the wave without a jump.
        phase += dt;
        phase -= std::floor(phase);
        if (filtered) {
            if (cutoffGlide != 0 && i % kCutoffStep == 0) filter.SetCutoff(v.cutoff * std::exp(cutoffGlide * u));
            s = filter.Process(s);
        }
        if (drive > 0) s = std::tanh(s * drive) * driveScale;
        double level = Ramps(v, t) * decay;
        // Multiplying once per sample gives exp(-decay x seconds since the attack) without calling
        // exp() each time.
        if (t >= v.attack) decay *= decayStep;
        if (v.tremoloDepth > 0) level *= 1.0 - v.tremoloDepth * 0.5 * (1.0 - std::cos(kTwoPi * v.tremoloHz * t));
        samples_[static_cast<std::size_t>(at)] += static_cast<float>(v.amp * level * s);
    }
}

// Fades come before the peak is measured, so the loudest remaining sample is the one that reaches
// peak.
plat::AudioClipData SfxBuffer::Finish(float peak) {
    const std::size_t n = samples_.size();
    if (!loop_ && n > 0) {
        // Raised-cosine ramps: the clip starts and ends at zero whatever its voices do.
        const auto ramp = [&](std::size_t len, auto&& index) {
            len = std::min(len, n);
            for (std::size_t i = 0; i < len; ++i) {
                const double w = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(len));
                samples_[index(i)] *= static_cast<float>(w);
            }
        };
        ramp(static_cast<std::size_t>(kFadeIn * kRate), [](std::size_t i) { return i; });
        ramp(static_cast<std::size_t>(kFadeOut * kRate), [n](std::size_t i) { return n - 1 - i; });
    }
    float loudest = 0.0f;
    for (float s : samples_) loudest = std::max(loudest, std::abs(s));
    // A silent clip stays silent instead of being divided by zero.
    if (loudest > 0.0f) {
        const float scale = peak / loudest;
        for (float& s : samples_) s *= scale;
    }
    plat::AudioClipData clip;
    clip.channels = 1;
    clip.sampleRate = kRate;
    clip.samples = std::move(samples_);
    samples_.clear();
    return clip;
}
