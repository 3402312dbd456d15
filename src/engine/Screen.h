#pragma once
#include "engine/Engine.h"

namespace eng {

// Size of the current screen (or of the null window) in pixels.
class Screen {
public:
    static int width() { return Engine::Get().screenWidth(); }
    static int height() { return Engine::Get().screenHeight(); }
};

}  // namespace eng
