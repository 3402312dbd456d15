#pragma once
#include "config/GameConfigurations.h"
#include "config/GameConfigurationsImporter.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

// The design tables as shipped in content/tables, and the resource the build compiled from them.
inline GameConfigurations ShippedTables() {
    return GameConfigurationsImporter::ImportDirectory(SLIME_TABLE_DIR);
}

inline std::vector<std::uint8_t> CompiledResource() {
    std::ifstream in(SLIME_CONFIG_RESOURCE, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
