#pragma once
#include <cmath>
#include <cstdint>

// One sound to mix into a clip: an oscillator or noise with a pitch glide, an optional filter with
// its own glide, and an envelope (linear attack, exponential decay, linear release at the end).
// Glides are exponential from the first value to the second over the voice's length; a second
// value of 0 holds the first.
struct SfxVoice {
    enum class Wave { Sine, Triangle, Square, Saw, Noise };
    enum class Filter { None, LowPass, HighPass, BandPass };

    Wave wave = Wave::Sine;
    double start = 0;   // seconds into the clip
    double length = 0.1;
    double freq = 440;  // Hz (noise ignores it)
    double freqEnd = 0;
    float amp = 1;
    double attack = 0.002;  // seconds
    double decay = 0;       // per second after the attack; 0 holds
    double release = 0.01;  // seconds before the end
    double vibratoHz = 0;
    double vibratoDepth = 0;  // fraction of the frequency
    double tremoloHz = 0;
    double tremoloDepth = 0;  // 0..1: how far the level dips each cycle
    Filter filter = Filter::None;
    double cutoff = 1000;  // Hz
    double cutoffEnd = 0;
    double q = 0.707;
    double drive = 0;  // soft saturation, 0 for none
    std::uint32_t seed = 1;  // noise
};

// The frequency of a MIDI note (69 is A4, 440 Hz).
inline double MidiHz(double note) { return 440.0 * std::exp2((note - 69.0) / 12.0); }
