#pragma once
#include "config/GameConfigurations.h"
#include "model/PlayerInfo.h"

// Indices a save holds into the design tables (level, skin ids, wing, worn pieces, card set,
// runner skins, daily tasks) are brought into range, or reset, before any model reads them, each
// with a log line. A save from an older table, or a hand-edited one, then loads instead of
// reading past a table.
class SaveIndexCheck {
public:
    // Returns the number of values changed.
    static int Run(PlayerInfo& player, const GameConfigurations& tables);
    static int Run(WorldInfo& world, const GameConfigurations& tables);
};
