#pragma once
#include "Pen.h"
#include "config/GameConfigurations.h"
#include "platform/Image.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

// One picture the game loads by path.
struct Icon {
    std::string path;                      // "Icon/Skin/Skin_01", written as <resources>/<path>.png
    std::function<void(const Pen&)> draw;  // in the unit frame of the whole icon
};

// Every icon the game names, from the tables for the per-row ones, and how they are finished.
class IconSet {
public:
    static constexpr int kSize = 256;

    static std::vector<Icon> For(const GameConfigurations& tables);
    // The icon on a transparent kSize square, with a dark outline and a soft shadow so it reads on
    // light and dark panels alike.
    static plat::Image Paint(const Icon& icon);
    // The icons in rows, each shown on a light and on a dark tile, for looking them over.
    static plat::Image ContactSheet(std::span<const plat::Image> icons, int cell);
};
