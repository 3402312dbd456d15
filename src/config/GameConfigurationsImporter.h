#pragma once
#include "config/GameConfigurations.h"

#include <filesystem>
#include <span>
#include <string_view>

// Reads the design tables from their tab-separated text. Each table's text starts with a header
// comment naming its columns in order ("//ID<tab>Name<tab>..."), so a column added in the wrong
// place is caught instead of shifting the others.
class GameConfigurationsImporter {
public:
    // The sixteen table names: the record types, and the file names without ".tsv".
    static std::span<const std::string_view> TableNames();

    // Replaces the rows of the named table with the rows of text. Throws ConfigError naming the
    // table, the row (1-based, with its line) and the column of the first problem: an unknown
    // table, a missing or different header, a cell that does not convert, a row with fewer or
    // more cells than the table has columns.
    static void ImportTable(std::string_view table, std::string_view text, GameConfigurations& into);

    // Every table from <dir>/<name>.tsv; a missing file is a ConfigError.
    static GameConfigurations ImportDirectory(const std::filesystem::path& dir);
};
