/*
 * Boils a clip down to one line of text. One pass over the samples finds the peak and the sum of
 * squares, a second draws the envelope against that peak, and each octave band is then filtered
 * from the full clip and reported relative to the loudest band.
 */
#include "SfxSummary.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kColumns = 24;
constexpr const char* kShades = " .:-=+*#%@";
constexpr double kBands[] = {63, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};

// The floor turns silence into -180 dB instead of minus infinity.
double Db(double level) { return 20.0 * std::log10(std::max(level, 1e-9)); }

// RMS of the clip through a band pass one octave wide (a two-pole resonator).
double BandRms(const plat::AudioClipData& clip, double centre) {
    const double w = 2.0 * std::numbers::pi * centre / clip.sampleRate;
    // The pole radius sets the bandwidth to centre / sqrt(2), one octave: 1000 Hz at 44100 Hz
    // gives w = 0.142 and r = 0.950.
    const double r = 1.0 - w / (2.0 * std::numbers::sqrt2);
    const double c1 = 2.0 * r * std::cos(w);
    const double c2 = -r * r;
    const double gain = 1.0 - r;
    double y1 = 0, y2 = 0, sum = 0;
    for (float x : clip.samples) {
        const double y = gain * x + c1 * y1 + c2 * y2;
        y2 = y1;
        y1 = y;
        sum += y * y;
    }
    return std::sqrt(sum / static_cast<double>(clip.samples.size()));
}

}  // namespace

std::string SfxSummary::Describe(const plat::AudioClipData& clip) {
    const auto& s = clip.samples;
    // The divisions by the size and front() and back() below need at least one sample.
    if (s.empty()) return "empty";
    double peak = 0, sum = 0;
    for (float x : s) {
        peak = std::max(peak, static_cast<double>(std::abs(x)));
        sum += static_cast<double>(x) * x;
    }
    std::string envelope;
    // Rounding down can add columns: 100 samples give 4 per column, so 25 columns.
    const std::size_t per = std::max<std::size_t>(1, s.size() / kColumns);
    for (std::size_t at = 0; at < s.size(); at += per) {
        double part = 0;
        const std::size_t end = std::min(s.size(), at + per);
        for (std::size_t i = at; i < end; ++i) part = std::max(part, static_cast<double>(std::abs(s[i])));
        // 9.99 keeps the peak itself at index 9; half the peak gives 4, '='.
        envelope += kShades[std::min<std::size_t>(9, static_cast<std::size_t>(part / peak * 9.99))];
    }
    std::string bands;
    double levels[std::size(kBands)];
    double loudest = 0;
    for (std::size_t i = 0; i < std::size(kBands); ++i) {
        levels[i] = BandRms(clip, kBands[i]);
        loudest = std::max(loudest, levels[i]);
    }
    // The loudest band reads 0; one at half its level reads -6.
    for (std::size_t i = 0; i < std::size(kBands); ++i) bands += fmt::format(" {:>3.0f}", Db(levels[i] / loudest));
    return fmt::format("{:6.3f} s peak {:.3f} rms {:5.1f} dB ends {:.4f}/{:.4f} |{}| bands 63..16k dB:{}", clip.length(),
                       peak, Db(std::sqrt(sum / static_cast<double>(s.size()))), std::abs(s.front()),
                       std::abs(s.back()), envelope, bands);
}
