#pragma once
#include "platform/AudioDevice.h"

#include <cstdint>

namespace plat {

// The sound card through SDL: 32-bit float stereo at the mixer's rate, about 10 ms per callback.
// The callback runs on SDL's audio thread and only calls AudioMixer::Mix.
class AudioDeviceSdl final : public AudioDevice {
public:
    AudioDeviceSdl() = default;
    AudioDeviceSdl(const AudioDeviceSdl&) = delete;
    AudioDeviceSdl& operator=(const AudioDeviceSdl&) = delete;
    ~AudioDeviceSdl() override { Close(); }

    bool Open(AudioMixer& mixer, std::string* error) override;
    void Close() override;
    const char* name() const override { return "sdl"; }

    // Whether SDL's audio subsystem is running in this process (headless runs must leave it off).
    static bool SubsystemRunning();

private:
    std::uint32_t device_ = 0;
    bool subsystem_ = false;
};

}  // namespace plat
