#pragma once
#include "config/GameConfigurations.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// Start-up entry to the tables: the bytes of the resource below, decoded and validated.
class GameConfigurationsLoader {
public:
    static constexpr std::string_view kResourcePath = "ExcleData/GameConfigurations";

    // Nothing when the bytes do not decode or fail validation; *error then says why, one problem a
    // line naming table, row and column.
    static std::optional<GameConfigurations> Load(std::span<const std::uint8_t> bytes, std::string* error);
};
