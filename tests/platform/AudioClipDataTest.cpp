/*
 * Checks the decoding of sound files from memory into interleaved float samples, and the writing
 * of 16-bit WAV. Small helpers build WAV files from the inside out: Put writes numbers, Fmt and
 * Pcm16 make chunk bodies, Chunk adds tag and size, and Riff wraps the chunks into a file. Tests
 * feed such files, whole or damaged in one place, to the decoder and compare samples or error
 * text. For OGG an embedded recording is turned back into bytes, and its sound is measured rather
 * than compared sample by sample.
 */
#include "platform/AudioClipData.h"
#include "platform/Wav.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the lowest byte first, as RIFF requires: 0x1234 in two bytes becomes 34 12. bytes must
// not exceed 4, because shifting a 32-bit value by 32 or more is undefined.
void Put(Bytes& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// The declared size can be made to disagree with the body, for damaged files; the default
// 0xFFFFFFFF stands for the true size. A body of odd length gets a zero byte that the size does
// not count, so three bytes are declared as 3 but take up 4.
Bytes Chunk(std::string_view tag, const Bytes& body, std::uint32_t declared = 0xFFFFFFFF) {
    Bytes out(tag.begin(), tag.end());
    Put(out, declared == 0xFFFFFFFF ? static_cast<std::uint32_t>(body.size()) : declared, 4);
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2) out.push_back(0);
    return out;
}

// fmt chunk body; a subformat makes it the extensible kind.
Bytes Fmt(int tag, int channels, int rate, int bits, int subformat = -1) {
    Bytes f;
    // 0xFFFE is the WAV tag for the extensible layout. In that case the tag argument is ignored
    // and the real format is written further down.
    Put(f, subformat >= 0 ? 0xFFFE : static_cast<std::uint32_t>(tag), 2);
    Put(f, static_cast<std::uint32_t>(channels), 2);
    Put(f, static_cast<std::uint32_t>(rate), 4);
    // Bytes per second, then bytes per frame: 44100 Hz, 2 channels and 16 bits give 176400 and 4.
    Put(f, static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
    Put(f, static_cast<std::uint32_t>(channels * bits / 8), 2);
    Put(f, static_cast<std::uint32_t>(bits), 2);
    if (subformat >= 0) {
        // The size of what follows in the extension: 2 bytes of valid bits, 4 of channel mask and
        // 16 of subformat.
        Put(f, 22, 2);
        Put(f, static_cast<std::uint32_t>(bits), 2);
        Put(f, 0, 4);
        Put(f, static_cast<std::uint32_t>(subformat), 2);
        // The format code fills the first two bytes of the 16-byte subformat and the rest stays
        // zero, so the decoder has to go by those two bytes alone.
        for (int i = 0; i < 14; ++i) f.push_back(0);
    }
    return f;
}

// The size field counts the kind and the chunks but not the eight bytes before them. Another kind
// gives a well-formed RIFF file that is no WAVE.
Bytes Riff(const std::vector<Bytes>& chunks, std::string_view kind = "WAVE") {
    Bytes body(kind.begin(), kind.end());
    for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
    Bytes out{'R', 'I', 'F', 'F'};
    Put(out, static_cast<std::uint32_t>(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

Bytes Pcm16(std::initializer_list<int> values) {
    Bytes out;
    // Keeps the two's complement bit pattern: -16384 becomes 0xC000 and is stored as 00 C0.
    for (int v : values) Put(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(static_cast<std::int16_t>(v))), 2);
    return out;
}

TEST(AudioClipDataTest, WavPcmDecodesToFloatSamples) {
    // The data chunk claims 100 bytes but holds 4, so the decoder must stop at the end of the file
    // instead of trusting the size. With the stray byte added below, five bytes remain, which is
    // two samples and a half.
    Bytes truncated = Riff({Chunk("fmt ", Fmt(1, 1, 8000, 16)), Chunk("data", Pcm16({16384, -16384}), 100)});
    truncated.push_back(0x7F);  // half a sample at the end is dropped
    // Three bytes make the LIST chunk odd. A reader that skips only the declared 3 and not the
    // padding byte would look for the data chunk one byte too early.
    const Bytes odd{'x', 'y', 'z'};
    struct Case {
        const char* name;
        Bytes file;
        int channels;
        int rate;
        std::vector<float> samples;
    };
    // Sixteen-bit values are divided by 32768, so -32768 gives -1 and 32767 stays just under 1.
    // Eight-bit values have 128 taken off first and are then divided by 128, so 0 gives -1 and 255
    // gives 127/128.
    const Case cases[] = {
        {"8-bit mono is unsigned around 128", Riff({Chunk("fmt ", Fmt(1, 1, 22050, 8)), Chunk("data", {0, 128, 255})}),
         1, 22050, {-1.0f, 0.0f, 127.0f / 128.0f}},
        {"16-bit stereo is interleaved", Riff({Chunk("fmt ", Fmt(1, 2, 44100, 16)), Chunk("data", Pcm16({-32768, 16384, 0, 32767}))}),
         2, 44100, {-1.0f, 0.5f, 0.0f, 32767.0f / 32768.0f}},
        {"extensible PCM after an odd-sized chunk",
         Riff({Chunk("fmt ", Fmt(0, 1, 11025, 16, 1)), Chunk("LIST", odd), Chunk("data", Pcm16({8192}))}),
         1, 11025, {0.25f}},
        {"a data size past the end takes what is there", truncated, 1, 8000, {0.5f, -0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        auto clip = plat::AudioClipData::Decode(c.file, &error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->channels, c.channels);
        EXPECT_EQ(clip->sampleRate, c.rate);
        // Exact comparison works because the divisors are powers of two, which a float represents
        // without rounding.
        EXPECT_EQ(clip->samples, c.samples);
        // A frame is one sample for each channel: the stereo case has four samples but two frames.
        EXPECT_EQ(clip->frames(), c.samples.size() / static_cast<std::size_t>(c.channels));
    }
}

TEST(AudioClipDataTest, UnplayableBytesAreRefusedWithTheReason) {
    // Good chunks to combine with a bad or absent one, so that each WAV case fails for a single
    // reason.
    const Bytes data = Chunk("data", Pcm16({1, 2}));
    const Bytes pcm = Chunk("fmt ", Fmt(1, 1, 8000, 16));
    struct Case {
        Bytes file;
        const char* reason;
    };
    // The extensible case must report the inner format 3 and not the outer tag, giving the same
    // reason as the plain format 3 case above it.
    const Case cases[] = {
        {{}, "empty"},
        {{'h', 'e', 'l', 'l', 'o'}, "unknown audio format"},
        {Riff({pcm, data}, "AVI "), "no RIFF/WAVE header"},
        {Riff({data}), "no fmt chunk"},
        {Riff({pcm}), "no data chunk"},
        {Riff({Chunk("fmt ", Bytes(10, 0)), data}), "fmt chunk is too short"},
        {Riff({Chunk("fmt ", Fmt(3, 1, 8000, 32)), data}), "format 3 is not PCM"},
        {Riff({Chunk("fmt ", Fmt(0, 1, 8000, 32, 3)), data}), "format 3 is not PCM"},
        {Riff({Chunk("fmt ", Fmt(1, 1, 8000, 24)), data}), "24 bits per sample"},
        {Riff({Chunk("fmt ", Fmt(1, 6, 8000, 16)), data}), "6 channels"},
        {Riff({Chunk("fmt ", Fmt(1, 1, 0, 16)), data}), "sample rate 0"},
        {Riff({pcm, Chunk("data", {})}), "no samples"},
        {{'O', 'g', 'g', 'S', 0, 2, 0, 0, 0, 0}, "not a readable OGG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        std::string error;
        EXPECT_FALSE(plat::AudioClipData::Decode(c.file, &error));
        // Only a part of the message is required, so the wording around the reason is free to
        // change.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

TEST(AudioClipDataTest, EncodedWavReadsBack) {
    plat::AudioClipData clip;
    clip.channels = 2;
    clip.sampleRate = 16000;
    clip.samples = {0.5f, -0.25f, 1.5f, -1.0f};  // 1.5 is clamped
    auto back = plat::DecodeWav(plat::EncodeWav16(clip));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->channels, 2);
    EXPECT_EQ(back->sampleRate, 16000);
    ASSERT_EQ(back->samples.size(), 4u);
    const float expected[] = {0.5f, -0.25f, 1.0f, -1.0f};
    // The tolerance is two steps of 1/32768. One is needed in any case, since the largest 16-bit
    // sample is 32767/32768 and a full 1.0 cannot come back exactly.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(back->samples[static_cast<std::size_t>(i)], expected[i], 1.0f / 16384);
}

// A quarter second of stereo at 11025 Hz: a 440 Hz sine at half scale on the left, silence on the
// right, made with oggenc at its lowest quality.
constexpr const char* kToneOgg =
    "T2dnUwACAAAAAAAAAADpv14UAAAAALTBY00BHgF2b3JiaXMAAAAAAhErAAAAAAAAgD4AAAAAAACZAU9nZ1MAAAAAAAAAAAAA6b9e"
    "FAEAAADkM34CDET/////////////GwN2b3JiaXM0AAAAWGlwaC5PcmcgbGliVm9yYmlzIEkgMjAyMDA3MDQgKFJlZHVjaW5nIEVu"
    "dmlyb25tZW50KQAAAAABBXZvcmJpcxFCQ1YBAAABAAxSFCElGVNKYwiVUlIpBR1jUFtHHWPUOUYhZBBTiEkZpXtPKpVYSsgRUlgp"
    "RR1TTFNJlVKWKUUdYxRTSCFT1jFloXMUS4ZJCSVsTa50FkvomWOWMUYdY85aSp1j1jFFHWNSUkmhcxg6ZiVkFDpGxehifDA6laJC"
    "KL7H3lLpLYWKW4q91xpT6y2EGEtpwQhhc+211dxKasUYY4wxxsXiUyiC0JBVAAABAABABAFCQ1YBAAoAAMJQDEVRgNCQVQBABgCA"
    "ABRFcRTHcRxHkiTLAkJDVgEAQAAAAgAAKI7hKJIjSZJkWZZlWZameZaouaov+64u667t6roOhIasBADIAAAYJJpUzEGJhEgMKeYo"
    "CCGEEEIIzYAFlZOWUwaiUgxSrgxYyiBHvVLgKaQg9g6CCp2jGEQLusYWa3A5CCGED0IQGrJCAAjNADBIDiBpGiBpGgAAAAAAAABI"
    "ngdonghonggAAAAAAAAAkucBmigCmugBAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAACB5HuCZJuCJIgAAAAAAAABopgh4ogqIqgoAAAAAAAAAmmgComoCoqoCAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAACB5HuCJIuCJJgAAAAAAAABoogiIqgqIpgoA"
    "AAAAAAAAmmgCoqoCnioCAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAIAAAIcAAACLAQCg1ZEQDECQAYHMeyAADAkSxNAwAAR5I0DQAALE3zPAAAsDTN"
    "8wAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAABAAADDgAAASY"
    "UAYKDVkJAEQBABgMRdMAlgWwLICmATQN4HkA0QOYJgAQAABQ4AAAEGCDpsTiAIWGrAQAogAADIoiSZrledA0TfM8aJqmeSI8z/NE"
    "EZ7neaIIUfQ804Qoep5pwjRF0TSBKJqmAACAAgcAgAAbNCUWByg0ZCUAEBIAYFAUy/I8UfQ8UzRNVYWmeZ4oiqJpqqrqQtM8TxRF"
    "0TRV1VXheaJomqJomqrquvA8UTRNUVRNVXVdiKIomqZpqqrqui5EURRN0zRV1XVlGaZpmqpqmqrqurIMTNFUTVNVXVeWgSiaoqm6"
    "rizbMhBF0TRNVZVdWQamaZqq6rqybNsA01RV15Vl2Qaoqqq6rmzbNkBVVdV1ZdmWAarqurJs27YNwHVdV5ZtWwAAwIEDAECAEXSS"
    "UWURNppw4QEoNGRFABAFAAAYw5RiShnGKJQWSsOYlJJCqKik1FJKlZSUWiqlgpJSSqVkklpKLbUKQgkhlVJBKKWkUgoAADtwAAA7"
    "sBAKDVkJAOQBAACEKOUchBBKKRlzDkIIpYSMOQchhFJK5yCEEEIppXMQQuiglNI5CKGUUkoJIYQQSkklhRBCKaWklEoJoZQSUiml"
    "lBJCKSmVUkIIpZQCAIAKHAAAAmwU2ZxgJKjQkJUAQCoAgMFxNEvTNM3zRFGzLE3zPE3zRNPULEvTPE3TRNF0eZ7neaLniaJp8jzP"
    "80RPFEXVRBY9URRF01RVMlEURVFUTVWFJ5qiacqq68ITRdE0ZdeV4TJNVzVV14Usm6apumRAVrmuK7uALKuyrLoCAMATHACACmxY"
    "HeGkaCyw0JCVAEAGAABADEJMKYUYY0oxxpRijCklAABgwAEAIMCEMlBoyIoAIAoAAHDOOeecc84555xzzjnnnHPOOeecY4wxxhhj"
    "jDHGGGOMMcYYY4wxxhhjjDHGGGOMMcYYEwCwE+EAsBNhIRQashIACAcAAIxBSDpKKaWUUqUUU1RSSimllDKklHKMUkoppZQy5xyE"
    "lFJKKaUUOuYgpZRSSimlVFJKKaWUUkoppVRSSimllFJKKaWUUkoppZRSSimllFJKKaWUUkoppZRSSimllFJKKaWUUkoppZRSSiml"
    "lFJKKaWUUkoppZRSSimllFJKKaWUUkoppZRSSimllFJKBQCYPDgAQCXYOMNK0lnhaHChISsBgNwAAAAhxhxzTkoIpZSUSkuttdA5"
    "5xyUUkpKqaTUWmqdY8xBKSWUEkpJKaWUQgihg1JSKSm1UlpLqYRQOiilhFJSKqmU0loLJZQQSkkppVJKaqmlVlJJoYQSSgmlpJJS"
    "Si2FUkpJKaVUUkqptNJaaqWkElJJoaRSSkoptVZCSCW0VFpLKaWSUkulhVRSKamkUEpJLaWWSkkplNJKKqWEUkoJpaSUUkullJJS"
    "SSmk0kpLJZVSUikplVRKKSm1UkoqqaWSSkmptBJKSSmVVkpKqZRUSkkllZZSKaWVkkJJKZWSSgkptZZaSimlFEoqrZRSUimplFZK"
    "KSW0UkppIZWSSmultVZKKaGkUlopLZVUSkullZJCKqGEUgAA0IEDAECAEZUWYqcZVx6BIwoZJqAAAAAQABBgAggMEBSMQhAgjIAA"
    "AAAAAGgAwAcAQFIABEREM2dwgJCgsMDQ4PAAEQEAAAggAAAAAAAAAACAT2dnUwAExAoAAAAAAADpv14UAgAAAGVhVB0MFRUYExcW"
    "FxYWFxUWmherDDHL1f//PwMAAABI/J6nBMAEophSgwgAAAAAzOctAAgnycH1TgIArpiuAiIAAAAAcL/LSwAMPNA3v2yKgUYAophS"
    "gwgAAAAAeD4AuK3NbeE2AK6YrgIiAAAAAHD/5QqAgbb5t82k2wQAophSgwgAAAAALM+bAIi39mx96UkAAKqYsEEEAAAAAK73uwRA"
    "6x13zMEvWxoAopjSgggAAAAAzPsvAAhTnPRlObAMAKKYUoMIAAAAACzPnwCIJ5tivR5PBgCumCCDCAAAAADc/3oFQJuBH+1x1gcO"
    "AJ6Y0gYRAAAAAPA8AAi3nnTSMrcCAJbXqmKIuXrh5QwAAADAd3/5v18K4AM=";

// Gathers six bits per character and writes a byte whenever eight or more are waiting. For TWFu,
// the first two characters give 12 bits, of which the top eight form M and four are carried over;
// the whole text gives Man.
Bytes FromBase64(std::string_view text) {
    Bytes out;
    std::uint32_t acc = 0;
    int bits = 0;
    for (char ch : text) {
        int v = -1;
        if (ch >= 'A' && ch <= 'Z') v = ch - 'A';
        else if (ch >= 'a' && ch <= 'z') v = ch - 'a' + 26;
        else if (ch >= '0' && ch <= '9') v = ch - '0' + 52;
        else if (ch == '+') v = 62;
        else if (ch == '/') v = 63;
        // Padding signs and any other characters outside the alphabet are passed over. Bits left
        // at the end that do not fill a byte are dropped.
        if (v < 0) continue;
        // Older bits run off the top of the unsigned accumulator. That does no harm, as at most
        // the lowest 12 are still waiting to be written.
        acc = (acc << 6) | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            // The cast cuts away bits above the byte that were already written in earlier rounds.
            out.push_back(static_cast<std::uint8_t>(acc >> bits));
        }
    }
    return out;
}

TEST(AudioClipDataTest, OggVorbisDecodesThroughStb) {
    std::string error;
    auto clip = plat::AudioClipData::Decode(FromBase64(kToneOgg), &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->sampleRate, 11025);
    // The coding is lossy, so length, peak and crossings are all checked within a margin rather
    // than exactly.
    EXPECT_NEAR(clip->length(), 0.25, 0.01);
    // The tone survives the lossy round trip: its peak, and one zero crossing every 1/880 s.
    float peak = 0.0f, rightPeak = 0.0f;
    int crossings = 0;
    // Starts at the second frame because each round also looks at the one before.
    for (std::size_t f = 1; f < clip->frames(); ++f) {
        // Samples are interleaved, left first: frame f has its left sample at 2f and its right one
        // at 2f + 1.
        const float l = clip->samples[2 * f], prev = clip->samples[2 * f - 2];
        peak = std::max(peak, std::abs(l));
        rightPeak = std::max(rightPeak, std::abs(clip->samples[2 * f + 1]));
        // Adds 1 when the sign changes. Zero counts as not negative, so a wave passing through an
        // exact 0 is counted once, not twice.
        crossings += (prev < 0.0f) != (l < 0.0f);
    }
    EXPECT_NEAR(peak, 0.5f, 0.1f);
    // The right channel was silent, so a higher peak there would mean the channels were mixed or
    // swapped.
    EXPECT_LT(rightPeak, 0.05f);
    // 440 Hz for a quarter second is 110 periods with two crossings each, hence 220. The margin
    // allows for a few crossings gained or lost at the ends.
    EXPECT_NEAR(crossings, 220, 6);
}

}  // namespace
