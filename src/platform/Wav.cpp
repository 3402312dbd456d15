/*
 * Converts between WAV bytes and clips of float samples. DecodeWav first walks the chunks to find
 * the format and the sample data, in whichever order they come, then validates them and scales the
 * integers to floats. EncodeWav16 writes a fixed 44-byte header followed by 16-bit samples. Both
 * sides handle multi-byte values one byte at a time, low byte first, so the host's byte order and
 * alignment do not matter.
 */
#include "platform/Wav.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace plat {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

// Stores the reason if the caller wants it and returns the empty result, so a check can fail in
// one return statement.
std::optional<AudioClipData> Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}

struct Format {
    std::uint16_t tag = 0;
    int channels = 0;
    int rate = 0;
    int bits = 0;
};

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}
// The array size of 5 admits only four-character literals; their terminating zero is not written.
void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

std::optional<AudioClipData> DecodeWav(std::span<const std::uint8_t> bytes, std::string* error) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return Fail(error, "not a WAV file (no RIFF/WAVE header)");
    }
    std::optional<Format> format;
    std::span<const std::uint8_t> data;
    bool haveData = false;
    std::size_t at = 12;
    // A chunk needs its full 8-byte header (tag and size) to be looked at; fewer bytes at the end
    // are ignored.
    while (at + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + at;
        const std::size_t declared = U32(chunk + 4);
        const std::size_t body = at + 8;
        // Writers that stream often leave the data size unset or too large: take what is there.
        const std::size_t size = std::min(declared, bytes.size() - body);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16) return Fail(error, "WAV fmt chunk is too short");
            const std::uint8_t* f = bytes.data() + body;
            // The byte rate at offset 8 and the frame size at offset 12 are skipped; the frame
            // size is worked out again below.
            format = Format{U16(f), U16(f + 2), static_cast<int>(U32(f + 4)), U16(f + 14)};
            // The extensible header names the real format in the first two bytes of its GUID.
            if (format->tag == kFormatExtensible && size >= 26) format->tag = U16(f + 24);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = bytes.subspan(body, size);
            haveData = true;
        }
        // Steps by the declared size, not the clipped one, so a chunk running past the end also
        // ends the loop. A 5-byte body at 20 puts the next chunk at 26.
        at = body + declared + (declared & 1);  // chunks are padded to even sizes
    }
    if (!format) return Fail(error, "WAV file has no fmt chunk");
    if (!haveData) return Fail(error, "WAV file has no data chunk");
    if (format->tag != kFormatPcm) return Fail(error, fmt::format("WAV format {} is not PCM", format->tag));
    if (format->bits != 8 && format->bits != 16) {
        return Fail(error, fmt::format("WAV with {} bits per sample is not supported (8 or 16)", format->bits));
    }
    if (format->channels != 1 && format->channels != 2) {
        return Fail(error, fmt::format("WAV with {} channels is not supported (mono or stereo)", format->channels));
    }
    // The rate was cast from 32 unsigned bits; values too large for int turn negative and fail the
    // lower bound.
    if (format->rate < 1000 || format->rate > 384000) {
        return Fail(error, fmt::format("WAV sample rate {} is out of range", format->rate));
    }

    const std::size_t sampleBytes = static_cast<std::size_t>(format->bits / 8);
    const std::size_t frameBytes = sampleBytes * static_cast<std::size_t>(format->channels);
    // Integer division drops an incomplete last frame: 10 bytes of 16-bit stereo give 2 frames.
    const std::size_t frames = data.size() / frameBytes;
    if (frames == 0) return Fail(error, "WAV file holds no samples");

    AudioClipData clip;
    clip.channels = format->channels;
    clip.sampleRate = format->rate;
    clip.samples.resize(frames * static_cast<std::size_t>(format->channels));
    const std::uint8_t* p = data.data();
    for (float& s : clip.samples) {
        if (sampleBytes == 1) {
            // 8-bit samples are unsigned with silence at 128, so 0 becomes -1 and 255 about 0.992.
            s = (static_cast<float>(*p) - 128.0f) / 128.0f;
        } else {
            // The cast to int16_t restores the sign: 0x8000 becomes -32768, which scales to -1.
            s = static_cast<float>(static_cast<std::int16_t>(U16(p))) / 32768.0f;
        }
        p += sampleBytes;
    }
    return clip;
}

std::vector<std::uint8_t> EncodeWav16(const AudioClipData& clip) {
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    const auto channels = static_cast<std::uint32_t>(clip.channels);
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36 header bytes plus the
    // samples.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, kFormatPcm);
    Put16(out, channels);
    Put32(out, rate);
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    Put32(out, rate * channels * 2);
    Put16(out, channels * 2);
    Put16(out, 16);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (float s : clip.samples) {
        // Clamping keeps louder samples from wrapping around in 16 bits. The scale of 32767 maps 1
        // to 32767 and -1 to -32767, so full scale fits on both sides.
        const float clamped = std::clamp(s, -1.0f, 1.0f);
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clamped * 32767.0f))));
    }
    return out;
}

}  // namespace plat
