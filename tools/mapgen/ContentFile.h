#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

// The committed form of a generated content file (maps, tracks), shared by the generators.
struct ContentFile {
    // Top-level keys one a line and one line per element of a list of objects (units, decor,
    // track objects), so a change reads as a few lines in a diff.
    static std::string ToText(const nlohmann::ordered_json& content);
    // Writes through a temporary file and a rename, so an interrupted run leaves the old file.
    static bool Write(const std::filesystem::path& target, const std::string& text);
};
