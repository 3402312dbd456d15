/*
 * Turns the bytes of a sound file into interleaved float samples. Decode looks at the first four
 * bytes and hands the whole buffer to the WAV or the Vorbis decoder. Failures come back as
 * nullopt, with a reason if the caller passed an error string.
 */
#include "platform/AudioClipData.h"

#include "platform/Wav.h"

// Debian ships stb_vorbis as one file with its implementation; the library holds the code.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <fmt/core.h>

#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>

namespace plat {

std::optional<AudioClipData> AudioClipData::Decode(std::span<const std::uint8_t> bytes, std::string* error) {
    const auto startsWith = [&](const char* magic) {
        // The size test comes first so that memcmp does not read past a shorter buffer.
        return bytes.size() >= 4 && std::memcmp(bytes.data(), magic, 4) == 0;
    };
    if (startsWith("RIFF")) return DecodeWav(bytes, error);
    if (startsWith("OggS")) return DecodeOgg(bytes, error);
    if (error) *error = bytes.empty() ? "the file is empty" : "unknown audio format (expected WAV or OGG)";
    return std::nullopt;
}

std::optional<AudioClipData> AudioClipData::DecodeOgg(std::span<const std::uint8_t> bytes, std::string* error) {
    const auto fail = [error](std::string reason) -> std::optional<AudioClipData> {
        if (error) *error = std::move(reason);
        return std::nullopt;
    };
    // The decoder takes the length as an int, so a larger size would be cut by the cast below.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return fail("OGG file is too large");
    int channels = 0;
    int rate = 0;
    short* raw = nullptr;
    const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()), &channels, &rate, &raw);
    // The decoder allocates the buffer with malloc; owning it here frees it on every return below.
    const std::unique_ptr<short, void (*)(void*)> decoded(raw, std::free);
    if (frames < 0 || !decoded) return fail("not a readable OGG Vorbis stream");
    if (channels != 1 && channels != 2) {
        return fail(fmt::format("OGG with {} channels is not supported (mono or stereo)", channels));
    }
    if (frames == 0) return fail("OGG file holds no samples");
    AudioClipData clip;
    clip.channels = channels;
    clip.sampleRate = rate;
    // frames counts per channel: 1000 stereo frames make 2000 floats.
    clip.samples.resize(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
    // Dividing by 32768 maps -32768 to exactly -1 and 32767 to just under 1.
    for (std::size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] = static_cast<float>(decoded.get()[i]) / 32768.0f;
    return clip;
}

}  // namespace plat
