#pragma once
#include "app/StateSections.h"

namespace eng {
class Engine;
}

// The state a script dumps and checks: where the game is (scene, frame, scaled and unscaled
// time, time scale), the open panels in the order they were opened, both save roots as they are
// written to the store, the running game and the player, the ad network, the analytics events
// sent and the last log lines.
class AppState {
public:
    static constexpr std::size_t kLogLines = 50;

    // The sections over engine, which must outlive them.
    static StateSections Sections(eng::Engine& engine);
};
