#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace plat {

// A decoded sound: interleaved float samples in -1..1 at the file's own rate. Voices resample it
// to the device rate while mixing, so a clip decoded before the device opened still plays right.
struct AudioClipData {
    int channels = 1;     // 1 or 2
    int sampleRate = 0;   // frames per second
    std::vector<float> samples;

    std::size_t frames() const { return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0; }
    double length() const { return sampleRate > 0 ? static_cast<double>(frames()) / sampleRate : 0.0; }

    // WAV (PCM, 8 or 16 bits, mono or stereo) or OGG Vorbis, told apart by their first bytes.
    // nullopt with the reason in error when the bytes cannot be played.
    static std::optional<AudioClipData> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    static std::optional<AudioClipData> DecodeOgg(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
};

}  // namespace plat
