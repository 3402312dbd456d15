#pragma once
#include "engine/System.h"
#include "platform/AudioDevice.h"
#include "platform/AudioMixer.h"

#include <memory>

namespace eng {

class Engine;

using AudioGroup = plat::AudioGroup;

// The engine's sound service: one mixer and the device it plays on. It starts on the null device
// (plays nothing, keeps time), which is all headless runs and tests ever use; the windowed app
// hands it the sound card with UseDevice. Made on first use by Engine::Service, it also teaches
// Resources to load AudioClip from bytes.
class AudioSystem : public System {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kVoices = 64;

    AudioSystem();
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // The current engine's service, made if needed.
    static AudioSystem& Get();

    // Switches to the device; when it cannot open, logs why, keeps the present one and returns false.
    bool UseDevice(std::unique_ptr<plat::AudioDevice> device);
    const plat::AudioDevice& device() const { return *device_; }
    plat::AudioMixer& mixer() { return mixer_; }

    // 0..1, multiplied into every voice at once, playing or not.
    float masterVolume() const { return mixer_.masterVolume(); }
    void SetMasterVolume(float volume) { mixer_.SetMasterVolume(volume); }
    float groupVolume(AudioGroup group) const { return mixer_.groupVolume(group); }
    void SetGroupVolume(AudioGroup group, float volume) { mixer_.SetGroupVolume(group, volume); }

    // Sound runs on unscaled time: a paused game (timeScale 0) does not stop it.
    void Render() override;

private:
    Engine& engine_;
    plat::AudioMixer mixer_;
    std::unique_ptr<plat::AudioDevice> device_;  // after the mixer: closed before it goes
};

}  // namespace eng
