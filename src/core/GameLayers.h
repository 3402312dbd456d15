#pragma once
#include "engine/Canvas.h"
#include "engine/LayerMask.h"

// The layers the game puts its objects on, by the names designers use.
struct GameLayers {
    static constexpr int UI = eng::Canvas::kUILayer;
    static constexpr int Player = 6;
    static constexpr int Unit = 7;        // edible units; queries use UnitLayer
    static constexpr int Fragment = 8;    // pieces of a broken object
    static constexpr int RunTrigger = 9;  // runner track objects: only the runner's body (its root) touches them
    static constexpr int ShowModel = 30;  // the showcase rig; only its own camera draws it

    static constexpr eng::LayerMask UnitLayer = eng::LayerBit(Unit);  // 128

    // What a play scene's world camera draws: everything but the UI and the showcase.
    static constexpr eng::LayerMask WorldCamera = eng::kAllLayers & ~eng::LayerBit(UI) & ~eng::LayerBit(ShowModel);
};
