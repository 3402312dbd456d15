#pragma once
#include "Pen.h"

#include <string_view>

// The slime in the colours and with the feature of each skin.
class SlimeIcons {
public:
    static void Skin(const Pen& pen, std::string_view imageName);
    // The plain slime, for icons that show the player.
    static void Slime(const Pen& pen, plat::Rgba8 body, plat::Rgba8 accent);
};
