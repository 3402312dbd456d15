#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the command line asks of one run of the game.
struct AppOptions {
    bool headless = false;
    long long frames = 0;  // 0: until quit (or, with a script, until its last line)
    std::uint64_t seed = 1;
    double fixedDt = 1.0 / 120.0;
    std::string logFile;
    int width = 540;
    int height = 1170;
    std::string screenshot;
    std::string font;
    std::string saveDir;
    std::string script;
    std::string scene = "S0";
    std::string privacyUrl;  // empty: the game settings file's
    std::string map;  // empty: the level's own map (the tutorial scene: the tutorial map)
    std::string track;  // empty: the runner level's own track
    bool autoplay = false;
    int level = 0;  // 1-based level to start on (with the scene RunPlay: the runner level); 0: the save's own
    // The balance report: games per level and mode, and the levels it covers (1-based, inclusive;
    // 0: every level).
    bool balance = false;
    int games = 3;
    int firstLevel = 0, lastLevel = 0;
    std::string adSettings;
    // Ad settings from the command line, applied over the settings file in this order.
    struct AdOverride {
        std::string flag;
        std::string setting;
        std::string text;
    };
    std::vector<AdOverride> adOverrides;
    // Where the built resources are; empty: "resources" beside the executable.
    std::string resourceRoot;

    // Reads argv into out. An exit status when the process should end now (0 after --help, 2 for
    // an option it cannot use, with the message printed), nothing when the game should start.
    static std::optional<int> Parse(int argc, const char* const* argv, AppOptions& out);
};
