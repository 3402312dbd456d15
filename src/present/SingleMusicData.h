#pragma once
#include "engine/AudioSource.h"
#include "engine/Ref.h"

#include <string>

// A sound that may only play once at a time, on a source kept for its key.
struct SingleMusicData {
    std::string Key;
    eng::Ref<eng::AudioSource> Source;
    float TimeValue = 0;  // seconds until the key may play again
};
