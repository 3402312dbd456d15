// Slime Feast: the game's entry point, windowed or headless.
#include "app/DemoScene.h"
#include "core/GameSupport.h"
#include "core/OfflineControl.h"
#include "engine/AdSystem.h"
#include "engine/AudioSystem.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RenderSystem.h"
#include "engine/Resources.h"
#include "engine/UITemplate.h"
#include "engine/TextSystem.h"
#include "model/DataContral.h"
#include "model/SaveStoreOver.h"
#include "platform/Font.h"
#include "platform/AudioDeviceSdl.h"
#include "platform/KeyValueStore.h"
#include "platform/Renderer.h"
#include "platform/Window.h"
#include "sdk/ADSettings.h"
#include "sdk/AdVideoOverlay.h"
#include "sdk/SDKManager.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Options {
    bool headless = false;
    long long frames = 0;  // 0: until quit
    std::uint64_t seed = 1;
    double fixedDt = 1.0 / 120.0;
    std::string logFile;
    int width = 540;
    int height = 1170;
    std::string screenshot;
    std::string font;
    std::string saveDir;
    std::string adSettings;
    // Ad settings from the command line, applied over the settings file in this order.
    struct AdOverride {
        std::string flag;
        std::string setting;
        std::string text;
    };
    std::vector<AdOverride> adOverrides;
};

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

// "WxH" with both sides from 64 to 8192 pixels.
const CLI::Validator kSize(
    [](std::string& value) -> std::string {
        int w = 0, h = 0;
        char x = 0, rest = 0;
        if (std::sscanf(value.c_str(), "%d%c%d%c", &w, &x, &h, &rest) == 3 && (x == 'x' || x == 'X') && w >= 64 && h >= 64 &&
            w <= 8192 && h <= 8192)
            return {};
        return "must be WIDTHxHEIGHT, each 64 to 8192 pixels, got '" + value + "'";
    },
    "WxH");

void ParseSize(const std::string& text, Options& opt) {
    char x = 0;
    std::sscanf(text.c_str(), "%d%c%d", &opt.width, &x, &opt.height);
}

// Feeds window events to the engine; false once the player closed the window.
bool Pump(plat::Window& window, eng::Engine& engine) {
    plat::WindowEvent e;
    while (window.PollEvent(e)) {
        using T = plat::WindowEvent::Type;
        switch (e.type) {
        case T::PointerDown: engine.input().PointerDown(e.position); break;
        case T::PointerMove: engine.input().PointerMove(e.position); break;
        case T::PointerUp: engine.input().PointerUp(e.position); break;
        case T::KeyDown: engine.input().KeyDown(e.key); break;
        case T::KeyUp: engine.input().KeyUp(e.key); break;
        case T::FocusGained: engine.NotifyFocus(true); break;
        case T::FocusLost: engine.NotifyFocus(false); break;
        case T::Resized: engine.SetScreenSize(e.width, e.height); break;
        case T::Quit: return false;
        }
    }
    return true;
}

// Opens the window and hands the GPU and the sound card to the engine; null when it cannot.
std::unique_ptr<plat::Window> OpenWindow(const Options& opt, eng::Engine& engine) {
    std::string error;
    auto window = plat::CreateSdlWindow("Slime Feast", opt.width, opt.height, &error);
    if (!window) {
        std::fprintf(stderr, "%s\n(start with --headless to play without a window)\n", error.c_str());
        return nullptr;
    }
    auto renderer = plat::CreateGlRenderer(&error);
    if (!renderer) {
        std::fprintf(stderr, "cannot start the renderer: %s\n", error.c_str());
        return nullptr;
    }
    engine.Service<eng::RenderSystem>().UseRenderer(std::move(renderer));
    // Without a sound card the game plays on, silent.
    engine.Service<eng::AudioSystem>().UseDevice(std::make_unique<plat::AudioDeviceSdl>());
    engine.SetScreenSize(window->width(), window->height());
    return window;
}

// --save-dir, else $XDG_DATA_HOME/slimefeast, else ~/.local/share/slimefeast; made when missing.
std::filesystem::path SaveDirectory(const Options& opt, std::string* error) {
    std::filesystem::path dir;
    if (!opt.saveDir.empty()) {
        dir = opt.saveDir;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && std::filesystem::path(xdg).is_absolute()) {
        dir = std::filesystem::path(xdg) / "slimefeast";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        dir = std::filesystem::path(home) / ".local" / "share" / "slimefeast";
    } else {
        *error = "no place for the save: set HOME or XDG_DATA_HOME, or give --save-dir";
        return {};
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir)) {
        *error = "cannot make the save directory '" + dir.string() + "': " + (ec ? ec.message() : "not a directory");
        return {};
    }
    return dir;
}

// The build writes the resources beside the executable.
std::filesystem::path ResourceRoot() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path("resources") : exe.parent_path() / "resources";
}

// The ad settings: the settings file (--ad-settings, else the shipped development one), then the
// --ad-* options. False, with a message that shows the expected format and never the value (ids
// and key are credentials), when one cannot be used.
bool ReadAdSettings(const Options& opt, ADSettings& ads, std::string* error) {
    const std::filesystem::path file =
        opt.adSettings.empty() ? ResourceRoot() / "Settings" / "ADSettings.json" : std::filesystem::path(opt.adSettings);
    if (!ads.ReadFile(file, error)) return false;
    for (const Options::AdOverride& o : opt.adOverrides) {
        if (std::string problem = ads.Set(o.setting, o.text); !problem.empty()) {
            *error = o.flag + ": " + problem;
            return false;
        }
    }
    if (std::string problem = ads.Check(); !problem.empty()) {
        *error = "ad setting " + problem + " (set it in " + file.string() + " or on the command line)";
        return false;
    }
    return true;
}

// The ad service and the bridge over it, with the analytics log beside the save. The bridge is
// started here until the boot scene starts it.
void StartAds(const Options& opt, eng::Engine& engine, const ADSettings& ads) {
    const eng::AdSettings& s = ads.values;
    engine.Service<eng::AdSystem>().Configure(s);
    eng::Log::Info("ads: app {}, video placement {}, fill {}, load delay {} s, video {} s, mode {}", plat::MaskedId(s.appId),
                   plat::MaskedId(s.rewardedVideoId), plat::AdFillText(s.fill), s.loadDelay, s.videoSeconds,
                   plat::AdModeName(s.mode));
    SDKManager* sdk = SDKManager::Create();
    std::string error;
    const std::filesystem::path dir = SaveDirectory(opt, &error);
    if (dir.empty() || !sdk->Analytics().Open(dir / "analytics.jsonl", &error)) {
        eng::Log::Error("analytics events are kept in memory only: {}", error);
    }
    sdk->Init();
}

// Opens save.db for the data hub, loads the tables and the save, and starts the frame hub and the
// offline control. False, with the reason in *error, when the game cannot start.
bool StartData(const Options& opt, eng::Engine& engine, std::string* error) {
    engine.resources().SetRoot(ResourceRoot());
    eng::UITemplate::RegisterFolder(engine.resources());

    const std::filesystem::path dir = SaveDirectory(opt, error);
    if (dir.empty()) return false;
    std::filesystem::path aside;
    auto kv = plat::KeyValueStore::Open(dir / "save.db", error, &aside);
    if (!kv) return false;
    if (!aside.empty()) {
        eng::Log::Error("{} was no save database; moved it to {} and started a fresh one", kv->path().string(),
                        aside.string());
    }
    DataContral::Store = std::make_shared<SaveStoreOver<plat::KeyValueStore>>(std::move(kv));
    if (!DataContral::LoadData({}, error)) return false;

    const WorldModel& world = *DataContral::CurrentWorld();
    eng::Log::Info("save {}: level {} (index {}), coins {}, diamonds {}, run coins {}", (dir / "save.db").string(),
                   world.CurrentLevel() + 1, world.CurrentLevel(), world.GetCurrency(CurrencyType::Coin),
                   world.GetCurrency(CurrencyType::Diamond), world.GetCurrency(CurrencyType::RunCoin));
    eng::GameObject::Create("GameSupport")->AddComponent<GameSupport>();
    auto* offline = eng::GameObject::Create("OfflineControl");
    eng::GameObject::DontDestroyOnLoad(offline);
    offline->AddComponent<OfflineControl>()->Init();
    return true;
}

// One loop for both faces. Headless and screenshot runs step fixed frames, so they repeat
// exactly; a played window follows the wall clock at up to 120 frames a second.
int Run(const Options& opt, eng::Engine& engine, plat::Window& window) {
    const bool fixed = window.isNull() || !opt.screenshot.empty();
    const double frameBudget = 1.0 / 120.0;
    double last = window.Seconds();
    plat::Image shot;
    for (long long frame = 0; (opt.frames == 0 || frame < opt.frames) && !engine.quitRequested(); ++frame) {
        if (!Pump(window, engine)) break;
        const double now = window.Seconds();
        engine.Frame(fixed ? opt.fixedDt : now - last);
        last = now;
        // Read before presenting: after a swap the back buffer's content is undefined.
        if (!opt.screenshot.empty() && frame + 1 == opt.frames) shot = engine.Service<eng::RenderSystem>().Capture();
        window.Present();
        const double spent = window.Seconds() - now;
        if (!fixed && spent < frameBudget) std::this_thread::sleep_for(std::chrono::duration<double>(frameBudget - spent));
    }
    int status = 0;
    std::string error;
    if (!opt.screenshot.empty() && !shot.WritePng(opt.screenshot, &error)) {
        std::fprintf(stderr, "cannot write the screenshot '%s': %s\n", opt.screenshot.c_str(), error.c_str());
        status = 1;
    }
    engine.NotifyQuit();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    CLI::App app{"Slime Feast: steer the slime, eat everything up to your size, beat the boss."};
    app.add_flag("--headless", opt.headless, "run without a window, GPU or audio device");
    app.add_option("--frames", opt.frames, "run this many frames, then exit")
        ->check(kPositive);
    app.add_option("--seed", opt.seed, "seed of the game's random source");
    app.add_option("--fixed-dt", opt.fixedDt, "seconds per frame of headless and screenshot runs")->check(kPositive);
    app.add_option("--log", opt.logFile, "also write the log to this file");
    std::string size;
    app.add_option("--size", size, "window size in pixels, default 540x1170")->check(kSize);
    app.add_option("--font", opt.font, "font file for the game's texts (default: WenQuanYi Micro Hei)");
    app.add_option("--screenshot", opt.screenshot, "after the last frame (--frames, default 1) write it to this PNG");
    app.add_option("--save-dir", opt.saveDir,
                   "keep the save (save.db) here (default: $XDG_DATA_HOME/slimefeast or ~/.local/share/slimefeast)");
    app.add_option("--ad-settings", opt.adSettings, "ad network settings file (default: the development settings)");
    // Every ad option adds its setting in the order given; the settings check the formats.
    auto adOption = [&](const char* flag, const char* setting, const char* help) {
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
        const int code = app.exit(e);
        return e.get_exit_code() == 0 ? code : 2;
    }

    if (!size.empty()) ParseSize(size, opt);
    if (!opt.screenshot.empty() && opt.headless) {
        std::fprintf(stderr, "--screenshot needs the window; leave out --headless\n");
        return 2;
    }
    if (!opt.screenshot.empty() && opt.frames == 0) opt.frames = 1;
    if (!opt.logFile.empty() && !eng::Log::OpenFile(opt.logFile)) return 1;
    ADSettings ads;
    if (std::string adError; !ReadAdSettings(opt, ads, &adError)) {
        std::fprintf(stderr, "%s\n", adError.c_str());
        return 2;
    }

    eng::EngineSettings settings;
    settings.seed = opt.seed;
    settings.screenWidth = opt.width;
    settings.screenHeight = opt.height;
    eng::Engine engine(settings);
    engine.Service<eng::AudioSystem>();  // the null device until the window hands over the card
    std::string fontError;
    if (!engine.Service<eng::TextSystem>().LoadFont(opt.font.empty() ? plat::Font::FindDefaultPath() : opt.font, &fontError)) {
        std::fprintf(stderr, "%s\n", fontError.c_str());
        return 2;
    }
    // Until the boot scene lands, start-up loads the data itself.
    std::string dataError;
    if (!StartData(opt, engine, &dataError)) {
        std::fprintf(stderr, "%s\n", dataError.c_str());
        DataContral::Reset();
        return 2;
    }
    StartAds(opt, engine, ads);
    engine.RegisterScene("S0", BuildDemoScene);
    engine.LoadSceneNow("S0");
    auto window = opt.headless ? plat::CreateNullWindow(opt.width, opt.height) : OpenWindow(opt, engine);
    if (window && !window->isNull()) AdVideoOverlay::Create();
    const int status = window ? Run(opt, engine, *window) : 1;
    // The models leave the event bus while it still exists.
    DataContral::Reset();
    return status;
}
