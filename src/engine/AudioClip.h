#pragma once
#include "engine/Asset.h"
#include "platform/AudioClipData.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace eng {

// A decoded sound resource. Resources::Load<AudioClip>("Music/eat") decodes the bytes at that path
// (WAV or OGG) once the audio service exists; the samples are shared with the voices playing them.
class AudioClip : public Asset {
public:
    explicit AudioClip(plat::AudioClipData data);

    // Null, with the path and the reason logged, when the bytes cannot be decoded.
    static std::shared_ptr<AudioClip> FromBytes(std::span<const std::uint8_t> bytes, std::string_view path);

    // Seconds at pitch 1.
    float length() const { return static_cast<float>(data_->length()); }
    int channels() const { return data_->channels; }
    int frequency() const { return data_->sampleRate; }
    // Sample frames (one sample per channel each).
    int samples() const { return static_cast<int>(data_->frames()); }
    const std::shared_ptr<const plat::AudioClipData>& data() const { return data_; }

private:
    std::shared_ptr<const plat::AudioClipData> data_;
};

}  // namespace eng
