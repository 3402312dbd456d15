/*
 * Owns the mixer and its output device and moves the device on once per Render call. A null device
 * is opened at construction, so the mixer has a device before UseDevice brings another, which is
 * opened on the same mixer.
 */
#include "engine/AudioSystem.h"

#include "engine/AudioClip.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "platform/AudioDeviceNull.h"

#include <string>

namespace eng {

AudioSystem::AudioSystem()
    : engine_(Engine::Get()), mixer_(kSampleRate, kVoices), device_(std::make_unique<plat::AudioDeviceNull>()) {
    device_->Open(mixer_, nullptr);
    Resources* resources = &engine_.resources();
    // The loader captures the resources and not this service, so it does not depend on the
    // service's lifetime.
    resources->SetLoader<AudioClip>([resources](std::string_view path) -> std::shared_ptr<AudioClip> {
        std::optional<Resources::Bytes> bytes = resources->LoadBytes(path);
        return bytes ? AudioClip::FromBytes(*bytes, path) : nullptr;
    });
}

AudioSystem::~AudioSystem() { device_->Close(); }

AudioSystem& AudioSystem::Get() { return Engine::Get().Service<AudioSystem>(); }

bool AudioSystem::UseDevice(std::unique_ptr<plat::AudioDevice> device) {
    if (!device) return false;
    std::string error;
    // The new device is opened before the old one is closed, so a failure leaves the present one
    // running.
    if (!device->Open(mixer_, &error)) {
        Log::Error("audio: cannot open the {} device ({}); staying on the {} device", device->name(), error,
                   device_->name());
        return false;
    }
    device_->Close();
    device_ = std::move(device);
    Log::Info("audio: playing on the {} device", device_->name());
    return true;
}

void AudioSystem::Render() { device_->Frame(engine_.time().unscaledDeltaTime); }

}  // namespace eng
