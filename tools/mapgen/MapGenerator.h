#pragma once
#include "config/GameConfigurations.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// Writes the game's maps from fixed seeds: Map_0 (kitchen) to Map_4 (city) and Map_Tutorial.
// Unit counts follow the map's experience curves in the tables (MapData) and the levels its
// games can reach (LevelData); everything else is the density constants at the top of
// MapGenerator.cpp. The same tables give the same bytes on every platform.
class MapGenerator {
public:
    explicit MapGenerator(const GameConfigurations& tables) : tables_(tables) {}

    static std::vector<std::string> MapNames();
    // One map of MapNames(); throws std::runtime_error when its units cannot be placed.
    nlohmann::ordered_json Generate(const std::string& name) const;

    // The highest size level a game on map mapId can reach (tutorial: -1), capped at the top level.
    int TopLevel(int mapId) const;

private:
    const GameConfigurations& tables_;
};
