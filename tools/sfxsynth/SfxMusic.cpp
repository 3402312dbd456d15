/*
 * Plays a small written score into a looping buffer and returns it as the music clip. For each
 * bar, Bgm() adds bass and chords slot by slot, reads the melody text into notes for Lead(), and
 * lets Drums() add the percussion. Every part computes its start from the bar and the slot, so
 * they stay aligned without a shared clock. Since Finish() rescales the sum, the amp values set
 * only the balance between the parts, not the final loudness.
 */
#include "SfxMusic.h"

#include "SfxBuffer.h"

#include <array>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

namespace {

using Wave = SfxVoice::Wave;
using Filter = SfxVoice::Filter;

constexpr double kEighth = 0.25;  // seconds: 120 beats a minute
constexpr int kSlots = 8;         // eighths in a bar
constexpr float kPeak = 0.7f;     // under the effects, which peak higher

// One bar of score. The melody should have eight tokens separated by spaces, because each token
// takes one slot whether it is a note, a hold or a rest.
struct Bar {
    int bassRoot;                 // MIDI note
    std::array<int, 3> chord;     // MIDI notes of the off-beat chord
    const char* melody;           // eight eighths: a note ("C5", "F#4"), "." holds it, "-" rests
};

constexpr Bar kBars[] = {
    {36, {60, 64, 67}, "C5 E5 G5 . E5 . G5 A5"},
    {43, {59, 62, 67}, "B4 D5 G5 . D5 . B4 D5"},
    {45, {57, 60, 64}, "C5 E5 A5 . G5 . E5 C5"},
    {41, {57, 60, 65}, "A4 C5 F5 . E5 . C5 -"},
    {36, {60, 64, 67}, "E5 G5 C6 . B5 . G5 E5"},
    {43, {59, 62, 67}, "D5 . G5 . B5 . A5 G5"},
    {41, {57, 60, 65}, "A5 . F5 . C5 . A4 C5"},
    {43, {59, 62, 67}, "D5 . . . B4 . - -"},
    {45, {57, 60, 64}, "E5 . A5 . C6 . B5 A5"},
    {41, {57, 60, 65}, "C6 . A5 . F5 . A5 C6"},
    {36, {60, 64, 67}, "G5 . E5 . C5 . E5 G5"},
    {43, {59, 62, 67}, "D5 E5 F5 . D5 . B4 G4"},
};
// The clip's length follows from this count: 12 bars x 8 slots x 0.25 s = 24 s, so adding a row
// lengthens the loop by 2 s.
constexpr int kBarCount = static_cast<int>(std::size(kBars));

// Bass steps of a bar, in semitones over the root; -1 rests.
constexpr int kBassSteps[kSlots] = {0, -1, 12, 0, 7, -1, 12, 7};

// "C5" -> 72; the letter, an optional '#' or 'b', the octave.
int ParseNote(std::string_view name) {
    static constexpr int kPitch[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    int note = kPitch[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#') ++note, ++at;
    else if (name[at] == 'b') --note, ++at;
    // atoi() needs a terminated string, which a view does not promise, hence the copy.
    return note + 12 * (std::atoi(std::string(name.substr(at)).c_str()) + 1);
}

void Lead(SfxBuffer& b, double start, int slots, int note) {
    // Stops 20 ms early so that a repeated note is heard as a new one: one slot lasts 0.23 s, four
    // last 0.98 s. Only notes longer than two slots get vibrato.
    const double length = slots * kEighth - 0.02;
    b.Add({.wave = Wave::Square, .start = start, .length = length, .freq = MidiHz(note), .amp = 0.34f,
           .attack = 0.005, .decay = 1.8, .release = 0.04, .vibratoHz = 5.5, .vibratoDepth = slots > 2 ? 0.004 : 0.0,
           .filter = Filter::LowPass, .cutoff = 2600, .q = 0.8});
    // An octave above, soft, for sparkle.
    b.Add({.wave = Wave::Sine, .start = start, .length = length, .freq = MidiHz(note + 12), .amp = 0.08f,
           .attack = 0.005, .decay = 3.0, .release = 0.04});
}

void Drums(SfxBuffer& b, double barStart, int bar) {
    for (int slot = 0; slot < kSlots; ++slot) {
        const double t = barStart + slot * kEighth;
        // Gives each slot its own noise: 1 to 96 over the twelve bars, and 1001 to 1096 for the
        // hi-hat below, so the two never share a seed.
        const auto seed = static_cast<std::uint32_t>(bar * kSlots + slot + 1);
        // The kick falls on slots 0 and 4, its pitch dropping from 150 to 48 Hz.
        if (slot % 4 == 0) {
            b.Add({.start = t, .length = 0.22, .freq = 150, .freqEnd = 48, .amp = 0.65f, .attack = 0.001,
                   .decay = 14, .release = 0.04, .drive = 0.5});
        }
        // The clap falls on slots 2 and 6, a noise burst with a short tone under it.
        if (slot % 4 == 2) {
            b.Add({.wave = Wave::Noise, .start = t, .length = 0.14, .amp = 0.45f, .attack = 0.001, .decay = 22,
                   .release = 0.03, .filter = Filter::BandPass, .cutoff = 1800, .q = 0.8, .seed = seed});
            b.Add({.start = t, .length = 0.08, .freq = 190, .amp = 0.22f, .attack = 0.001, .decay = 30, .release = 0.02});
        }
        // The hi-hat sounds on every slot, louder on the odd ones between the beats.
        b.Add({.wave = Wave::Noise, .start = t, .length = 0.045, .amp = slot % 2 ? 0.13f : 0.07f, .attack = 0.001,
               .decay = 60, .release = 0.01, .filter = Filter::HighPass, .cutoff = 7500, .seed = seed + 1000});
    }
}

}  // namespace

plat::AudioClipData SfxMusic::Bgm() {
    const double barSeconds = kSlots * kEighth;
    // As a loop, the buffer wraps any voice that runs past the end round to the start.
    SfxBuffer b(kBarCount * barSeconds, true);
    for (int bar = 0; bar < kBarCount; ++bar) {
        const Bar& score = kBars[bar];
        const double barStart = bar * barSeconds;
        for (int slot = 0; slot < kSlots; ++slot) {
            const double t = barStart + slot * kEighth;
            // Steps are added to the root, so -1 must be caught as a rest before it turns into a
            // note. With root 36 the bar plays 36, 48, 36, 43, 48, 43.
            if (kBassSteps[slot] >= 0) {
                b.Add({.wave = Wave::Saw, .start = t, .length = 0.22, .freq = MidiHz(score.bassRoot + kBassSteps[slot]),
                       .amp = 0.34f, .attack = 0.004, .decay = 3, .release = 0.03, .filter = Filter::LowPass,
                       .cutoff = 1100, .cutoffEnd = 320, .q = 1.0});
            }
            if (slot % 2 == 1) {
                for (int note : score.chord) {
                    b.Add({.wave = Wave::Triangle, .start = t, .length = 0.12, .freq = MidiHz(note), .amp = 0.09f,
                           .attack = 0.003, .decay = 8, .release = 0.03});
                }
            }
        }
        // The melody: each note lasts until the next token that is not a hold.
        std::istringstream tokens(score.melody);
        std::string token;
        // noteSlot is the slot where the sounding note began, or -1 when none is sounding.
        int slot = 0, noteSlot = -1, note = 0;
        // Ends the sounding note at the given slot and does nothing during a rest, so it can be
        // called freely. A note is added only here, once its length is known.
        const auto flush = [&](int end) {
            if (noteSlot >= 0) Lead(b, barStart + noteSlot * kEighth, end - noteSlot, note);
            noteSlot = -1;
        };
        // "D5 . . . B4 . - -" adds D5 over slots 0 to 3 when B4 arrives, then B4 over slots 4 and
        // 5 at the first rest. Tokens past the eighth are ignored.
        while (tokens >> token && slot < kSlots) {
            if (token != ".") {
                flush(slot);
                if (token != "-") {
                    note = ParseNote(token);
                    noteSlot = slot;
                }
            }
            ++slot;
        }
        // Ends a note still sounding at the bar line, so no melody note is held into the next bar.
        flush(kSlots);
        Drums(b, barStart, bar);
    }
    return b.Finish(kPeak);
}
