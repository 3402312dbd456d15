#pragma once
#include "platform/AudioClipData.h"

#include <string>

// A one-line look at a clip for people who cannot listen: length, peak, loudness, the first and
// last sample, the level over time and the level per octave band.
struct SfxSummary {
    static std::string Describe(const plat::AudioClipData& clip);
};
