/*
 * Plays small synthetic clips through a mixer and compares the frames that come out with values
 * worked out by hand. Clips of a constant value show gain and length, while a rising ramp shows
 * which position a voice read. Each call of Left mixes a further stretch and moves the playing
 * voices on, so the order and size of those calls decide where a voice stands when its time or
 * state is checked. Handles returned by Play tie the checks to one voice, and 0 means nothing was
 * started. The last test moves the mixer through the null device instead of mixing.
 */
#include "platform/AudioDeviceNull.h"
#include "platform/AudioDeviceSdl.h"
#include "platform/AudioMixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace {

using plat::AudioClipData;
using plat::AudioGroup;
using plat::AudioMixer;
using plat::VoiceSettings;

constexpr int kRate = 1000;  // output frames per second: one frame a millisecond

// With two channels the samples are interleaved, left then right, so four values make two frames.
std::shared_ptr<const AudioClipData> Clip(std::vector<float> samples, int rate = kRate, int channels = 1) {
    auto c = std::make_shared<AudioClipData>();
    c->channels = channels;
    c->sampleRate = rate;
    c->samples = std::move(samples);
    return c;
}

std::shared_ptr<const AudioClipData> Constant(float value, std::size_t frames, int rate = kRate) {
    return Clip(std::vector<float>(frames, value), rate);
}

// 0, 0.1, 0.2, ... : each frame tells where the voice read.
std::shared_ptr<const AudioClipData> Ramp(std::size_t frames) {
    std::vector<float> s(frames);
    for (std::size_t i = 0; i < frames; ++i) s[i] = 0.1f * static_cast<float>(i);
    return Clip(std::move(s));
}

class AudioMixerTest : public ::testing::Test {
public:
    // The left channel of the next n frames.
    std::vector<float> Left(int n) {
        // The buffer starts at 99, far outside the clamped output, so a frame that Mix left
        // unwritten, or added to instead of overwriting, would show.
        std::vector<float> out(static_cast<std::size_t>(n) * 2, 99.0f);
        mixer.Mix(out.data(), n);
        std::vector<float> left(static_cast<std::size_t>(n));
        for (std::size_t i = 0; i < left.size(); ++i) {
            left[i] = out[2 * i];
            EXPECT_EQ(out[2 * i], out[2 * i + 1]) << "mono reaches both channels, frame " << i;
        }
        return left;
    }
    // Counts by value: a playing voice whose sample is exactly 0, such as the first frame of a
    // ramp, is not counted.
    static int Sounding(const std::vector<float>& frames) {
        int n = 0;
        for (float f : frames) n += f != 0.0f;
        return n;
    }

    // GoogleTest builds a new fixture for each test, so volumes and voices do not carry over
    // between tests. They do carry over between the rows of a table inside one test.
    AudioMixer mixer{kRate, 8};
};

TEST_F(AudioMixerTest, VolumeScalesSamples) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        float voice, effects, music, master, expected;
    };
    // The expected value is 0.5 times the voice, effects and master volumes. With each of these at
    // half that is 0.5 * 0.5 * 0.5 * 0.5 = 0.0625. The music volume must not matter, because the
    // voice plays in the effects group.
    const Case cases[] = {
        {"as recorded", 1.0f, 1.0f, 1.0f, 1.0f, 0.5f},
        {"voice at half", 0.5f, 1.0f, 1.0f, 1.0f, 0.25f},
        {"its group at half", 1.0f, 0.5f, 1.0f, 1.0f, 0.25f},
        {"another group off", 1.0f, 1.0f, 0.0f, 1.0f, 0.5f},
        {"all three multiply", 0.5f, 0.5f, 1.0f, 0.5f, 0.0625f},
        {"master off", 1.0f, 1.0f, 1.0f, 0.0f, 0.0f},
        {"above 1 is 1", 3.0f, 1.0f, 1.0f, 1.0f, 0.5f},
        {"not a number is silent", nan, 1.0f, 1.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A row hears 10 of the clip's 100 frames, so without this the voice of the row before
        // would still sound and add to the result.
        mixer.StopAll();
        mixer.SetGroupVolume(AudioGroup::Effects, c.effects);
        mixer.SetGroupVolume(AudioGroup::Music, c.music);
        mixer.SetMasterVolume(c.master);
        ASSERT_NE(mixer.Play(Constant(0.5f, 100), {c.voice, 1.0f, false, AudioGroup::Effects}), 0u);
        for (float f : Left(10)) EXPECT_FLOAT_EQ(f, c.expected);
    }
    // A change reaches a playing voice at once, and stereo keeps its sides.
    mixer.StopAll();
    // Set again so that the checks below do not depend on the last row of the table.
    mixer.SetGroupVolume(AudioGroup::Effects, 1.0f);
    mixer.SetMasterVolume(1.0f);
    const auto id = mixer.Play(Clip({0.5f, -0.25f, 0.5f, -0.25f}, kRate, 2), {});
    mixer.SetVolume(id, 0.5f);
    std::vector<float> out(4);
    // Two frames use up the clip, so this voice adds nothing to the sum tested next.
    mixer.Mix(out.data(), 2);
    EXPECT_EQ(out, (std::vector<float>{0.25f, -0.125f, 0.25f, -0.125f}));
    // Voices add up and the sum is clamped.
    mixer.Play(Constant(0.8f, 10), {});
    mixer.Play(Constant(0.8f, 10), {});
    // 0.8 + 0.8 = 1.6, which comes out as 1.
    for (float f : Left(5)) EXPECT_EQ(f, 1.0f);
}

TEST_F(AudioMixerTest, PitchAndClipRateSetTheLength) {
    struct Case {
        const char* name;
        int clipRate;
        float pitch;
        int heardFrames;
    };
    // The length heard is 100 * kRate / (clipRate * pitch). A clip at rate 500 with pitch 1 gives
    // 100 * 1000 / 500 = 200 frames, and pitch 2 brings that back to 100.
    const Case cases[] = {
        {"as recorded", kRate, 1.0f, 100},
        {"pitch 2 halves the length", kRate, 2.0f, 50},
        {"pitch 0.5 doubles it", kRate, 0.5f, 200},
        {"a clip at half the device rate is stretched to it", kRate / 2, 1.0f, 200},
        {"a clip at twice the device rate is squeezed", kRate * 2, 1.0f, 50},
        {"rate and pitch combine", kRate / 2, 2.0f, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto id = mixer.Play(Constant(0.5f, 100, c.clipRate), {1.0f, c.pitch});
        // Mixing up to one frame before the end and then a single frame pins the end exactly: the
        // voice must still play after the first call and be gone after the second. Since each
        // voice runs out by itself, the rows need no StopAll between them.
        EXPECT_EQ(Sounding(Left(c.heardFrames - 1)), c.heardFrames - 1);
        EXPECT_TRUE(mixer.IsPlaying(id));
        EXPECT_EQ(Sounding(Left(1)), 1);
        EXPECT_FALSE(mixer.IsPlaying(id)) << "ends with its last frame";
        EXPECT_EQ(Sounding(Left(50)), 0);
        EXPECT_EQ(mixer.Time(id), 0.0);
    }
    // Between samples the voice interpolates.
    mixer.Play(Ramp(3), {1.0f, 0.5f});
    const std::vector<float> heard = Left(6);
    // Pitch 0.5 reads at positions 0, 0.5, 1, 1.5, 2 and 2.5. The last one lies beyond the final
    // sample with nothing to blend towards, so 0.2 is held.
    const float expected[] = {0.0f, 0.05f, 0.1f, 0.15f, 0.2f, 0.2f};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(heard[static_cast<std::size_t>(i)], expected[i], 1e-6f) << i;
}

TEST_F(AudioMixerTest, ALoopWrapsUntilItIsLetGo) {
    const auto id = mixer.Play(Ramp(10), {1.0f, 1.0f, true});
    const std::vector<float> heard = Left(25);
    for (std::size_t i = 0; i < heard.size(); ++i) EXPECT_NEAR(heard[i], 0.1f * static_cast<float>(i % 10), 1e-6f) << i;
    EXPECT_TRUE(mixer.IsPlaying(id));
    // Time is the position within the clip, not the time since Play: 25 frames into a clip of 10
    // leave the voice at frame 5.
    EXPECT_NEAR(mixer.Time(id), 5.0 / kRate, 1e-9);
    // Between the last and the first sample a loop blends the two.
    mixer.SetPitch(id, 0.5f);
    EXPECT_NEAR(Left(10)[9], 0.45f, 1e-6f);  // position 9.5: halfway from 0.9 back to 0
    // Ten half steps from position 5 ended at 10, which wraps to 0. A whole pass of ten samples is
    // therefore left when the loop is switched off.
    mixer.SetPitch(id, 1.0f);
    mixer.SetLoop(id, false);
    EXPECT_EQ(Sounding(Left(10)), 9);  // the rest of the pass (0 is silent), then it ends
    EXPECT_FALSE(mixer.IsPlaying(id));
}

TEST_F(AudioMixerTest, AStoppedVoiceIsSilent) {
    const auto a = mixer.Play(Constant(0.25f, 1000), {});
    const auto b = mixer.Play(Constant(0.5f, 1000), {});
    mixer.Stop(b);
    EXPECT_FALSE(mixer.IsPlaying(b));
    for (float f : Left(10)) EXPECT_EQ(f, 0.25f);
    mixer.Stop(a);
    EXPECT_EQ(Sounding(Left(10)), 0);
    EXPECT_EQ(mixer.playingCount(), 0);
    // An old handle does not reach the voice that now has its slot.
    const auto c = mixer.Play(Constant(0.5f, 1000), {});
    mixer.Stop(a);
    mixer.SetVolume(a, 0.0f);
    EXPECT_TRUE(mixer.IsPlaying(c));
    for (float f : Left(10)) EXPECT_EQ(f, 0.5f);
    mixer.StopAll();
    EXPECT_EQ(Sounding(Left(10)), 0);
}

TEST_F(AudioMixerTest, VoicesRunOutAndEmptyClipsDoNotPlay) {
    for (int i = 0; i < mixer.maxVoices(); ++i) EXPECT_NE(mixer.Play(Constant(0.1f, 10), {}), 0u);
    EXPECT_EQ(mixer.Play(Constant(0.1f, 10), {}), 0u);
    // Mixing to the end is enough to free the voices; no Stop is needed.
    Left(10);  // all end
    EXPECT_NE(mixer.Play(Constant(0.1f, 10), {}), 0u);
    // There is room for more voices by now, so a 0 here is due to the clip: none at all, one
    // without samples, and one with a sample rate of 0.
    EXPECT_EQ(mixer.Play(nullptr, {}), 0u);
    EXPECT_EQ(mixer.Play(Clip({}), {}), 0u);
    EXPECT_EQ(mixer.Play(Constant(0.1f, 10, 0), {}), 0u);
}

TEST_F(AudioMixerTest, AdvanceKeepsTheTimeMixingWould) {
    struct Case {
        const char* name;
        VoiceSettings settings;
        double seconds;
        bool playing;
        double time;
    };
    // The time expected is seconds * pitch within a clip of 0.1 s. At pitch 2, 0.02 s reaches
    // 0.04, and a loop after 0.25 s has wrapped twice and stands at 0.05. A voice that has ended
    // reports 0.
    const Case cases[] = {
        {"part way", {}, 0.04, true, 0.04},
        {"to the end", {}, 0.1, false, 0.0},
        {"past the end", {}, 0.5, false, 0.0},
        {"pitch 2 ends at half", {1.0f, 2.0f}, 0.05, false, 0.0},
        {"pitch 2 part way", {1.0f, 2.0f}, 0.02, true, 0.04},
        {"a loop wraps", {1.0f, 1.0f, true}, 0.25, true, 0.05},
        {"a silent voice still moves", {0.0f}, 0.06, true, 0.06},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto clip = Constant(0.5f, 100);  // 0.1 s
        const auto advanced = mixer.Play(clip, c.settings);
        mixer.Advance(c.seconds);
        EXPECT_EQ(mixer.IsPlaying(advanced), c.playing);
        EXPECT_NEAR(mixer.Time(advanced), c.time, 1e-9);
        mixer.StopAll();
        // Mixing the same time comes to the same place.
        const auto again = mixer.Play(clip, c.settings);
        // Rounded, because a product that fell just below a whole number would lose a frame in a
        // plain cast.
        Left(static_cast<int>(std::lround(c.seconds * kRate)));
        EXPECT_EQ(mixer.IsPlaying(again), c.playing);
        EXPECT_NEAR(mixer.Time(again), c.time, 1e-9);
        mixer.StopAll();
    }
    const auto id = mixer.Play(Constant(0.5f, 100), {});
    // A negative or undefined step must leave the position alone rather than move it back or spoil
    // it.
    mixer.Advance(-1.0);
    mixer.Advance(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(mixer.Time(id), 0.0);
}

TEST_F(AudioMixerTest, TheNullDeviceKeepsTimeWithoutTheSoundCard) {
    plat::AudioDeviceNull device;
    ASSERT_TRUE(device.Open(mixer, nullptr));
    const auto id = mixer.Play(Constant(0.5f, 100), {});  // 0.1 s
    device.Frame(0.05);
    EXPECT_TRUE(mixer.IsPlaying(id));
    EXPECT_NEAR(mixer.Time(id), 0.05, 1e-9);
    // The two steps of 0.05 s add up to the clip's 0.1 s, so the voice ends here although nothing
    // was mixed.
    device.Frame(0.05);
    EXPECT_FALSE(mixer.IsPlaying(id));
    device.Close();
    const auto later = mixer.Play(Constant(0.5f, 100), {});
    device.Frame(0.05);
    EXPECT_EQ(mixer.Time(later), 0.0) << "a closed device moves nothing";
    EXPECT_FALSE(plat::AudioDeviceSdl::SubsystemRunning());
}

}  // namespace
