#pragma once
#include <string_view>

// Plays a one-shot sound effect by its clip key; the audio controller implements it.
class ISoundEffects {
public:
    virtual ~ISoundEffects() = default;
    virtual void PlaySound(std::string_view key) = 0;
};
