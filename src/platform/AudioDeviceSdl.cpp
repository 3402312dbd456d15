#include "platform/AudioDeviceSdl.h"

#include "platform/AudioMixer.h"

#include <SDL.h>

#include <fmt/core.h>

namespace plat {
namespace {

constexpr int kCallbackFrames = 512;

void MixCallback(void* user, Uint8* stream, int bytes) {
    static_cast<AudioMixer*>(user)->Mix(reinterpret_cast<float*>(stream),
                                        bytes / static_cast<int>(sizeof(float) * AudioMixer::kChannels));
}

}  // namespace

bool AudioDeviceSdl::Open(AudioMixer& mixer, std::string* error) {
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error) *error = fmt::format("SDL audio cannot start: {}", SDL_GetError());
        return false;
    }
    subsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = mixer.sampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = AudioMixer::kChannels;
    want.samples = kCallbackFrames;
    want.callback = MixCallback;
    want.userdata = &mixer;
    // No changes allowed: SDL converts to whatever the hardware wants, so the callback always
    // gets the mixer's own format.
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        if (error) *error = fmt::format("no audio output device: {}", SDL_GetError());
        Close();
        return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void AudioDeviceSdl::Close() {
    // Closing waits for a running callback, so the mixer is free after this.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    device_ = 0;
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        // The last subsystem out also closes what SDL opened for itself.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
    subsystem_ = false;
}

bool AudioDeviceSdl::SubsystemRunning() { return SDL_WasInit(SDL_INIT_AUDIO) != 0; }

}  // namespace plat
