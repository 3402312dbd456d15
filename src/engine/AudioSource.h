#pragma once
#include "engine/AudioSystem.h"
#include "engine/Component.h"

#include <memory>

namespace eng {

class AudioClip;

// Plays a clip through the audio service. Settings changed while it plays apply at once. It stops
// when disabled, deactivated or destroyed; a copy made by Instantiate does not share its sound.
class AudioSource : public Component {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    AudioSource& operator=(const AudioSource&) = delete;

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A different clip stops the one playing.
    void set_clip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    void set_volume(float volume);
    float pitch() const { return pitch_; }
    void set_pitch(float pitch);
    bool loop() const { return loop_; }
    void set_loop(bool loop);
    // A muted source keeps playing (and its time runs) without being heard.
    bool mute() const { return mute_; }
    void set_mute(bool mute);
    AudioGroup group() const { return group_; }
    void set_group(AudioGroup group);
    // Plays each time the source becomes enabled.
    bool playOnAwake = false;

    // From the start of the clip, restarting it if it plays. Ignored (with a warning) while the
    // source is not active and enabled; nothing plays without a clip.
    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds into the clip; 0 when not playing.
    float time() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    plat::AudioMixer* Mixer() const;
    float HeardVolume() const { return mute_ ? 0.0f : volume_; }

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    AudioGroup group_ = AudioGroup::Effects;
    plat::VoiceId voice_ = 0;
};

}  // namespace eng
