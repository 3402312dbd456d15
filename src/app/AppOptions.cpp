/*
 * Turns the command line into an AppOptions. Parse ties options to fields or to local strings, so
 * an option that is not given leaves the field's default standing, while ad settings are collected
 * in a list for App to apply later. Validators judge single values during the CLI11 parse; rules
 * that span several options come after it, in an order that matters. Whether a named scene, map or
 * level exists is decided in App::Start, once the engine and the data are there. A returned number
 * is the exit status, and nullopt lets the game start.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>

namespace {

// At 0.05 s a game second takes 20 frames, against 120 with the default step of 1/120 s, so a
// 60-second game needs 1200 steps instead of 7200.
constexpr double kBalanceFrameSeconds = 0.05;

// A CLI11 validator accepts a value by returning an empty string; any other text refuses it and
// becomes the error message.
const CLI::Validator kPositive(
    [](std::string& value) -> std::string {
        try {
            std::size_t used = 0;
            const double v = std::stod(value, &used);
            // stod stops at the first character it cannot read, so the count has to match the
            // whole text: "0.5s" reads 3 of 4 characters and is refused. Text without a number
            // throws and ends at the same message below.
            if (used == value.size() && v > 0.0) return {};
        } catch (const std::exception&) {
        }
        return "must be a number greater than 0, got '" + value + "'";
    },
    "> 0");

// "WxH" with both sides from 64 to 8192 pixels.
const CLI::Validator kSize(
    [](std::string& value) -> std::string {
        int w = 0, h = 0;
        char x = 0, rest = 0;
        // The fourth field is there to catch trailing text: "540x1170" fills three fields and
        // passes, "540x1170p" fills four and is refused.
        if (std::sscanf(value.c_str(), "%d%c%d%c", &w, &x, &h, &rest) == 3 && (x == 'x' || x == 'X') && w >= 64 && h >= 64 &&
            w <= 8192 && h <= 8192)
            return {};
        return "must be WIDTHxHEIGHT, each 64 to 8192 pixels, got '" + value + "'";
    },
    "WxH");

const CLI::Validator kWholePositive(
    [](std::string& value) -> std::string {
        std::size_t used = 0;
        try {
            // "2.5" is refused here because stoi reads only 1 of its 3 characters. Since 0 is
            // refused too, a level of 0 in the options can stand for "not given".
            if (std::stoi(value, &used) >= 1 && used == value.size()) return {};
        } catch (const std::exception&) {
        }
        return "must be a whole number from 1, got '" + value + "'";
    },
    ">= 1");

// "A-B" or "A", 1 <= A <= B: the levels of the balance report.
bool ParseLevels(const std::string& text, int& first, int& last) {
    char dash = 0, rest = 0;
    // The number of fields read tells the forms apart: "5" gives 1 and covers 5 to 5, "2-5" gives
    // 3, while "2-" gives 2 and "2-5x" gives 4, which are both refused. The outputs may be written
    // even when the result is false, so the caller must not use them then.
    const int n = std::sscanf(text.c_str(), "%d%c%d%c", &first, &dash, &last, &rest);
    if (n == 1) last = first;
    return (n == 1 || (n == 3 && dash == '-')) && first >= 1 && last >= first;
}

}  // namespace

std::optional<int> AppOptions::Parse(int argc, const char* const* argv, AppOptions& opt) {
    CLI::App app{"Slime Feast: steer the slime, eat everything up to your size, beat the boss."};
    app.add_flag("--headless", opt.headless, "run without a window, GPU or audio device");
    // The check refuses 0, so running until the player quits is asked for by leaving the option
    // out.
    app.add_option("--frames", opt.frames, "run this many frames, then exit (with --script: at least this many)")
        ->check(kPositive);
    app.add_option("--seed", opt.seed, "seed of the game's random source");
    app.add_option("--fixed-dt", opt.fixedDt, "seconds per frame of headless, script and screenshot runs")->check(kPositive);
    app.add_option("--log", opt.logFile, "also write the log to this file");
    // Kept as text because one option fills two fields; it is split after the parse. The string
    // must live until then, as CLI11 writes into it through a reference.
    std::string size;
    app.add_option("--size", size, "window size in pixels, default 540x1170")->check(kSize);
    app.add_option("--font", opt.font, "font file for the game's texts (default: WenQuanYi Micro Hei)");
    app.add_option("--screenshot", opt.screenshot,
                   "write the last frame (of --frames, default 1, or of the script) to this PNG");
    app.add_option("--save-dir", opt.saveDir,
                   "keep the save (save.db) here (default: $XDG_DATA_HOME/slimefeast or ~/.local/share/slimefeast)");
    app.add_option("--script", opt.script,
                   "run the commands of this file, one a line, then exit: status 0 when every line succeeded, 1 at the "
                   "first that failed (the commands: docs/architecture.md, Automation)");
    app.add_option("--scene", opt.scene, "start in this registered scene instead of the boot S0: Play, TutorialPlay, the runner RunPlay, the UI demo Demo or the model kit Props");
    app.add_option("--map", opt.map,
                   "play on this map from resources/Maps, e.g. Map_Test (default: the level's own map Map_<index>, "
                   "and Map_Tutorial in TutorialPlay)");
    app.add_option("--track", opt.track,
                   "play the runner on this track from resources/Tracks, e.g. Track_Test (default: the runner level's own "
                   "track, Track_1 to Track_4 in turn)");
    app.add_flag("--autoplay", opt.autoplay, "start with the bot steering and answering prompts");
    // Only the lower bound can be checked here. The number of levels is known once the data is
    // loaded, so App::CheckLevelOption tests the upper one.
    app.add_option("--level", opt.level,
                   "start on this level (1-based); this changes the profile: its current level becomes N and the "
                   "level's upgrades start afresh; with --scene RunPlay the runner level becomes N instead")
        ->check(kWholePositive);
    app.add_flag("--balance", opt.balance,
                 "print the balance report: the bot plays every level (fresh profiles and campaigns) and every map "
                 "with unlimited time, on a profile in memory (the save is not touched); implies --headless");
    app.add_option("--games", opt.games, "games per level and mode of the balance report (default 3)")->check(kWholePositive);
    std::string levels;
    app.add_option("--levels", levels, "levels of the balance report, A-B or A (default: every level)");
    app.add_option("--privacy-url", opt.privacyUrl,
                   "the privacy-policy address the consent screen opens (http or https; default: Settings/GameSettings.json)");
    app.add_option("--ad-settings", opt.adSettings, "ad network settings file (default: the development settings)");
    // Every ad option adds its setting in the order given; the settings check the formats.
    auto adOption = [&](const char* flag, const char* setting, const char* help) {
        // The callback runs inside app.parse below, while opt is still alive, so holding it by
        // reference is fine. The flag is stored along with the setting so that App can name the
        // option the player typed when a value is refused.
        app.add_option_function<std::string>(
            flag, [&opt, flag, setting](const std::string& text) { opt.adOverrides.push_back({flag, setting, text}); },
            help);
    };
    adOption("--ad-app-id", "AppId", "ad network application id (14 lowercase letters and digits)");
    adOption("--ad-app-key", "AppKey", "ad network application key (33 lowercase hexadecimal characters)");
    adOption("--ad-video-id", "RewardedVideoID", "rewarded-video placement id (14 lowercase letters and digits)");
    adOption("--ad-fill", "Fill", "whether a load brings a video: always, never, or a rate from 0 to 1");
    adOption("--ad-load-delay", "LoadDelay", "seconds a video takes to load");
    adOption("--ad-video-seconds", "VideoSeconds", "seconds a video plays");
    adOption("--ads", "Mode", "how videos end: ready (watched), empty (none to show) or skip (closed early)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help through an exception as well, with exit code 0. exit prints the
        // help or the error; its various error codes are all folded into 2, the status for options
        // that cannot be used.
        const int code = app.exit(e);
        return e.get_exit_code() == 0 ? code : 2;
    }

    // kSize has already accepted this text, so the scan cannot fall short and its result is not
    // looked at. Without --size the default 540x1170 stays.
    if (!size.empty()) {
        char x = 0;
        std::sscanf(size.c_str(), "%d%c%d", &opt.width, &x, &opt.height);
    }
    if (!levels.empty() && !ParseLevels(levels, opt.firstLevel, opt.lastLevel)) {
        std::fprintf(stderr, "--levels must be A-B or A with 1 <= A <= B, got '%s'\n", levels.c_str());
        return 2;
    }
    // The count of --fixed-dt is asked, not its value, because a player who gives the default step
    // explicitly must keep it.
    if (opt.balance) {
        // Set before the screenshot rule below, so --balance together with --screenshot is refused
        // as well.
        opt.headless = true;
        // The report plays hundreds of games: coarse frames unless asked otherwise.
        if (app.count("--fixed-dt") == 0) opt.fixedDt = kBalanceFrameSeconds;
    }
    if (!opt.screenshot.empty() && opt.headless) {
        std::fprintf(stderr, "--screenshot needs the window; leave out --headless\n");
        return 2;
    }
    // App::Run takes the picture on the frame whose number equals frames; with 0 it would run
    // until quit and never reach one. A script keeps 0, since its picture is an extra step after
    // the last command.
    if (!opt.screenshot.empty() && opt.frames == 0 && opt.script.empty()) opt.frames = 1;
    return std::nullopt;
}
