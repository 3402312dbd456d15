#pragma once
#include "platform/AudioDevice.h"

namespace plat {

// The device of headless runs and tests: it plays nothing and never touches the sound hardware,
// but moves the voices on by each frame's time, so clips end and loops wrap on time.
class AudioDeviceNull final : public AudioDevice {
public:
    bool Open(AudioMixer& mixer, std::string* error) override;
    void Close() override { mixer_ = nullptr; }
    void Frame(double unscaledSeconds) override;
    const char* name() const override { return "null"; }

private:
    AudioMixer* mixer_ = nullptr;
};

}  // namespace plat
