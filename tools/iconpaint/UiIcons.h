#pragma once
#include "Pen.h"

#include <string>
#include <vector>

// The main screen's own symbols, "Icon/UI/<name>": settings, camera zoom, the game clock, speed,
// the side screens (tasks, skins, side games, fight) and the check mark of things done.
class UiIcons {
public:
    static const std::vector<std::string>& Names();
    // Draws the symbol called name; nothing for a name not in Names().
    static void Draw(const Pen& pen, const std::string& name);
};
