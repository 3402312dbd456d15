/*
 * Remembers the opened mixer without owning it and passes frame time to its Advance until Close.
 */
#include "platform/AudioDeviceNull.h"

#include "platform/AudioMixer.h"

namespace plat {

bool AudioDeviceNull::Open(AudioMixer& mixer, std::string* /*error*/) {
    mixer_ = &mixer;
    return true;
}

void AudioDeviceNull::Frame(double unscaledSeconds) {
    if (mixer_) mixer_->Advance(unscaledSeconds);
}

}  // namespace plat
