// Slime Feast: the game's entry point, windowed or headless.
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <string>

namespace {

struct Options {
    bool headless = false;
    long long frames = 0;  // 0: until quit
    std::uint64_t seed = 1;
    double fixedDt = 1.0 / 120.0;
    std::string logFile;
};

// Until the game's own boot scene exists, start-up shows an empty one.
void BuildBootScene() { eng::GameObject::Create("Boot"); }

const CLI::Validator kPositive(
    [](std::string& value) -> std::string {
        try {
            std::size_t used = 0;
            const double v = std::stod(value, &used);
            if (used == value.size() && v > 0.0) return {};
        } catch (const std::exception&) {
        }
        return "must be a number greater than 0, got '" + value + "'";
    },
    "> 0");

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    CLI::App app{"Slime Feast: steer the slime, eat everything up to your size, beat the boss."};
    app.add_flag("--headless", opt.headless, "run without a window, GPU or audio device");
    app.add_option("--frames", opt.frames, "run this many frames, then exit")
        ->check(kPositive);
    app.add_option("--seed", opt.seed, "seed of the game's random source");
    app.add_option("--fixed-dt", opt.fixedDt, "seconds per headless frame")->check(kPositive);
    app.add_option("--log", opt.logFile, "also write the log to this file");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        return e.get_exit_code() == 0 ? code : 2;
    }

    if (!opt.logFile.empty() && !eng::Log::OpenFile(opt.logFile)) return 1;
    if (!opt.headless) {
        std::fprintf(stderr, "The window is not built yet; start with --headless.\n");
        return 2;
    }

    eng::EngineSettings settings;
    settings.seed = opt.seed;
    eng::Engine engine(settings);
    engine.RegisterScene("S0", BuildBootScene);
    engine.LoadSceneNow("S0");

    for (long long frame = 0; (opt.frames == 0 || frame < opt.frames) && !engine.quitRequested(); ++frame) {
        engine.Frame(opt.fixedDt);
    }
    engine.NotifyQuit();
    return 0;
}
