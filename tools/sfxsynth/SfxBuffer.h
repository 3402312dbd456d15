#pragma once
#include "SfxVoice.h"
#include "platform/AudioClipData.h"

#include <vector>

// A mono clip being synthesised at 44.1 kHz: voices are mixed in, then Finish() fades its ends and
// scales it to its peak. A loop wraps whatever runs past its end round to its start, the way it
// sounds when the loop plays again, so its seam needs no fade.
class SfxBuffer {
public:
    static constexpr int kRate = 44100;

    explicit SfxBuffer(double seconds, bool loop = false);

    // Mixes the voice in; outside a loop, what runs past the end is cut (Finish fades it).
    void Add(const SfxVoice& voice);
    // The samples scaled so that the loudest is `peak` (below 1, so nothing clips), with a short
    // fade at each end unless it loops.
    plat::AudioClipData Finish(float peak);

private:
    std::vector<float> samples_;
    bool loop_;
};
