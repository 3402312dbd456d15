#pragma once
#include "engine/Canvas.h"
#include "engine/LayerMask.h"

// The layers the game puts its objects on, by the names designers use.
struct GameLayers {
    static constexpr int UI = eng::Canvas::kUILayer;
    static constexpr int Player = 6;
    static constexpr int ShowModel = 30;  // the showcase rig; only its own camera draws it

    // What a play scene's world camera draws: everything but the UI and the showcase.
    static constexpr eng::LayerMask WorldCamera = eng::kAllLayers & ~eng::LayerBit(UI) & ~eng::LayerBit(ShowModel);
};
