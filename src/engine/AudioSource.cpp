/*
 * Drives one mixer voice from a component's settings. voice_ is the link: Play obtains it, Stop
 * resets it to 0, and the setters store their value before passing it on to the voice, if there is
 * one. A setting changed in silence therefore takes effect at the next Play.
 */
#include "engine/AudioSource.h"

#include "engine/AudioClip.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace eng {

// voice_ is left out on purpose and starts at 0; with a shared id, stopping the copy would silence
// the original. A new setting has to be added to this list or copies lose it.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      playOnAwake(other.playOnAwake),
      clip_(other.clip_),
      volume_(other.volume_),
      pitch_(other.pitch_),
      loop_(other.loop_),
      mute_(other.mute_),
      group_(other.group_) {}

plat::AudioMixer* AudioSource::Mixer() const {
    // Nothing has played when there is no voice: do not make the service just to stop silence
    // (sources are disabled while the engine shuts down).
    if (voice_ == 0) return nullptr;
    // Current and FindService can both come back empty, and the callers then skip the mixer.
    Engine* engine = Engine::Current();
    AudioSystem* audio = engine ? engine->FindService<AudioSystem>() : nullptr;
    return audio ? &audio->mixer() : nullptr;
}

void AudioSource::set_clip(std::shared_ptr<AudioClip> clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::set_volume(float volume) {
    volume_ = plat::AudioMixer::CleanVolume(volume);
    // Sends the heard volume, not the stored one, so a muted source stays silent while its volume
    // changes and unmuting brings back the latest value.
    if (auto* m = Mixer()) m->SetVolume(voice_, HeardVolume());
}

void AudioSource::set_pitch(float pitch) {
    pitch_ = plat::AudioMixer::CleanPitch(pitch);
    if (auto* m = Mixer()) m->SetPitch(voice_, pitch_);
}

void AudioSource::set_loop(bool loop) {
    loop_ = loop;
    if (auto* m = Mixer()) m->SetLoop(voice_, loop_);
}

void AudioSource::set_mute(bool mute) {
    mute_ = mute;
    if (auto* m = Mixer()) m->SetVolume(voice_, HeardVolume());
}

void AudioSource::set_group(AudioGroup group) {
    group_ = group;
    if (auto* m = Mixer()) m->SetGroup(voice_, group_);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("AudioSource on '{}': cannot play while disabled or inactive",
                     gameObject() ? gameObject()->name() : std::string("?"));
        return;
    }
    // Comes before the clip check, so Play without a clip still ends the sound that was running.
    Stop();
    if (!clip_) return;
    plat::AudioMixer& mixer = AudioSystem::Get().mixer();
    voice_ = mixer.Play(clip_->data(), {HeardVolume(), pitch_, loop_, group_});
    // Id 0 doubles as "no voice", so after a dropped sound the setters and Stop find no mixer and
    // do nothing.
    if (voice_ == 0) {
        Log::Warning("AudioSource on '{}': all {} voices are busy, the sound is dropped", gameObject()->name(),
                     mixer.maxVoices());
    }
}

void AudioSource::Stop() {
    if (auto* m = Mixer()) m->Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const {
    const plat::AudioMixer* m = Mixer();
    // The id can outlive its sound, since only Stop and Play change it here, so the mixer is
    // asked.
    return m && m->IsPlaying(voice_);
}

float AudioSource::time() const {
    const plat::AudioMixer* m = Mixer();
    return m ? static_cast<float>(m->Time(voice_)) : 0.0f;
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace eng
