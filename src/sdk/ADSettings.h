#pragma once
#include "engine/AdSystem.h"

#include <filesystem>
#include <string>
#include <string_view>

// The ad network's deployment settings as the app reads them: a JSON object in a settings file
// ({"AppId": "...", "AppKey": "...", "RewardedVideoID": "...", "Fill": "always", "LoadDelay": 2,
// "VideoSeconds": 5, "Mode": "ready"}), then single settings from the command line. A value that
// does not match its format is refused with a message that shows the format, never the value.
class ADSettings {
public:
    eng::AdSettings values;

    // Takes one setting by its name (the file's key) from text. Empty when taken, else
    // "<Name> must be <format>".
    std::string Set(std::string_view name, std::string_view text);
    // Reads every setting the file holds. False, with *error naming the file and the setting,
    // when the file cannot be read, is no JSON object, or holds a setting that is unknown or
    // does not match its format.
    bool ReadFile(const std::filesystem::path& file, std::string* error);
    // Empty when the settings can start the network, else the first problem.
    std::string Check() const;

    // "AppId", "AppKey", "RewardedVideoID", "Fill", "LoadDelay", "VideoSeconds", "Mode".
    static bool IsKnown(std::string_view name);
};
