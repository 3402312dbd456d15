#pragma once
#include "config/GameConfigurations.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The binary form of the tables (GameConfigurations.proto), read and written with libprotobuf:
// each table a repeated message field, rows in order; unknown fields are skipped; arrays are
// written one key per element and read in either that or the packed form; an absent table reads
// as empty.
class GameConfigurationsCodec {
public:
    static std::vector<std::uint8_t> Encode(const GameConfigurations& data);
    // Nothing, with the reason in *error when given, for bytes that are no GameConfigurations.
    static std::optional<GameConfigurations> Decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

    // Where the record columns and the message fields disagree (name, number, type); empty when
    // they agree. Encode and Decode refuse to run otherwise.
    static std::vector<std::string> SchemaMismatches();
};
