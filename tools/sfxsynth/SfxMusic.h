#pragma once
#include "platform/AudioClipData.h"

// The music: a cheerful 24 s loop in C major at 120 beats a minute (twelve bars of
// C G Am F / C G F G / Am F C G), a square lead over a plucked bass, off-beat chords, kick, clap
// and hi-hat. It is rendered as a loop, so it plays on seamlessly.
struct SfxMusic {
    static plat::AudioClipData Bgm();
};
