#pragma once
#include "platform/AudioClipData.h"

#include <optional>
#include <string_view>

// The sound of every clip key the game plays: short effects that start and end at zero, and the
// music loop "Bgm" (SfxMusic). Each key always gives the same samples.
struct SfxRecipes {
    // The clip for the key, or nullopt when no sound is made for it.
    static std::optional<plat::AudioClipData> Make(std::string_view key);
};
