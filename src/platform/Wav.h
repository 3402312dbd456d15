#pragma once
#include "platform/AudioClipData.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace plat {

// Reads a RIFF WAVE file holding PCM samples of 8 (unsigned) or 16 (signed) bits, mono or stereo,
// at any rate. Anything else is refused with the reason in error.
std::optional<AudioClipData> DecodeWav(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

// A 16-bit PCM WAV file of the samples (interleaved, -1..1, clamped); tools and tests write clips
// with it.
std::vector<std::uint8_t> EncodeWav16(const AudioClipData& clip);

}  // namespace plat
