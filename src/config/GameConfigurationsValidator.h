#pragma once
#include "config/GameConfigurations.h"

#include <string>
#include <vector>

// Rejects what the models could not use: run by the table compiler at build time and by the
// loader at start-up. Every problem is one line naming table, row (1-based) and column.
class GameConfigurationsValidator {
public:
    // The game keeps exactly this many level slots in a save.
    static constexpr int kLevelCount = 9;
    static constexpr int kMapCount = 5;
    // The runner's top size level.
    static constexpr int kRunnerMaxLevel = 20;

    // Empty when the tables are usable.
    static std::vector<std::string> Validate(const GameConfigurations& data);
};
