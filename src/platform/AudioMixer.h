#pragma once
#include "platform/AudioClipData.h"

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace plat {

// Volume groups under the master volume, so settings can turn music and effects down apart.
enum class AudioGroup : std::uint8_t { Music, Effects };
inline constexpr int kAudioGroupCount = 2;

// Handle of a playing sound; 0 is "none". A handle whose voice has ended or was reused reads as
// not playing and is ignored by the setters.
using VoiceId = std::uint64_t;

struct VoiceSettings {
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // playback speed: 2 is an octave up and half as long
    bool loop = false;
    AudioGroup group = AudioGroup::Effects;
};

// Mixes a fixed set of voices into interleaved stereo float frames at one output rate. Each voice
// resamples its clip (linear interpolation) by pitch times clip rate over output rate. Every call
// is thread-safe: the device's callback thread mixes while the game thread plays and stops. Mix
// neither allocates nor frees: a voice that ends keeps its clip until its slot is reused or it is
// stopped on the game thread.
class AudioMixer {
public:
    static constexpr int kChannels = 2;
    static constexpr float kMinPitch = 0.05f;
    static constexpr float kMaxPitch = 20.0f;

    explicit AudioMixer(int sampleRate = 48000, int maxVoices = 64);
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    int sampleRate() const { return sampleRate_; }
    int maxVoices() const { return static_cast<int>(voices_.size()); }

    // Starts the clip from its beginning; 0 when the clip is empty or every voice is busy.
    VoiceId Play(std::shared_ptr<const AudioClipData> clip, const VoiceSettings& settings);
    void Stop(VoiceId id);
    void StopAll();
    bool IsPlaying(VoiceId id) const;
    // Seconds into the clip (wrapped when looping); 0 once the voice has ended.
    double Time(VoiceId id) const;
    // Volume is clamped to 0..1 and pitch to kMinPitch..kMaxPitch; non-numbers count as 0 and 1.
    static float CleanVolume(float volume);
    static float CleanPitch(float pitch);
    void SetVolume(VoiceId id, float volume);
    void SetPitch(VoiceId id, float pitch);
    void SetLoop(VoiceId id, bool loop);
    void SetGroup(VoiceId id, AudioGroup group);
    int playingCount() const;

    float masterVolume() const;
    void SetMasterVolume(float volume);
    float groupVolume(AudioGroup group) const;
    void SetGroupVolume(AudioGroup group, float volume);

    // Writes frames stereo frames (out holds 2 * frames floats, clamped to -1..1) and moves every
    // voice on by as much.
    void Mix(float* out, int frames);
    // Moves every voice on by seconds without producing sound, for devices that play nothing.
    void Advance(double seconds);

private:
    struct Voice {
        std::shared_ptr<const AudioClipData> clip;
        VoiceId id = 0;
        double position = 0.0;  // in clip frames
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool playing = false;
        AudioGroup group = AudioGroup::Effects;
    };

    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    // Moves a voice on by a number of clip frames, wrapping or ending it at the clip's end.
    static void Skip(Voice& v, double clipFrames);
    void MixVoice(Voice& v, float* out, int frames) const;

    mutable std::mutex mutex_;
    int sampleRate_;
    std::vector<Voice> voices_;
    std::uint64_t serial_ = 0;
    float master_ = 1.0f;
    std::array<float, kAudioGroupCount> groups_{1.0f, 1.0f};
};

}  // namespace plat
