/*
 * Holds decoded samples in a shared, read-only block, so a clip and its users can refer to the
 * same data.
 */
#include "engine/AudioClip.h"

#include "engine/Log.h"

#include <string>

namespace eng {

AudioClip::AudioClip(plat::AudioClipData data)
    : data_(std::make_shared<const plat::AudioClipData>(std::move(data))) {}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::span<const std::uint8_t> bytes, std::string_view path) {
    std::string error;
    std::optional<plat::AudioClipData> data = plat::AudioClipData::Decode(bytes, &error);
    if (!data) {
        Log::Error("AudioClip: cannot decode '{}': {}", path, error);
        // Callers get null for undecodable bytes and must check for it.
        return nullptr;
    }
    return std::make_shared<AudioClip>(std::move(*data));
}

}  // namespace eng
