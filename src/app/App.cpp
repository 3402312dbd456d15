#include "app/App.h"

#include "app/AppState.h"
#include "app/BalanceReport.h"
#include "app/DemoScene.h"
#include "app/FallbackGame.h"
#include "app/FrameLoop.h"
#include "app/PropSheetScene.h"
#include "app/ScriptRunner.h"
#include "core/BootScenes.h"
#include "core/Const.h"
#include "core/S0.h"
#include "core/GameSupport.h"
#include "game/BaseGameControl.h"
#include "game/GameScenes.h"
#include "run/RunGameControl.h"
#include "run/RunScenes.h"
#include "run/TrackTemplates.h"
#include "core/OfflineControl.h"
#include "engine/AdSystem.h"
#include "engine/AudioSystem.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RenderSystem.h"
#include "engine/Resources.h"
#include "engine/TextSystem.h"
#include "engine/UITemplate.h"
#include "model/DataContral.h"
#include "model/MemorySaveStore.h"
#include "model/RunGameModel.h"
#include "model/WorldModel.h"
#include "model/SaveStoreOver.h"
#include "platform/AudioDeviceSdl.h"
#include "platform/Font.h"
#include "platform/Image.h"
#include "platform/KeyValueStore.h"
#include "platform/Renderer.h"
#include "platform/SystemDialogs.h"
#include "platform/Window.h"
#include "sdk/ADSettings.h"
#include "sdk/AdVideoOverlay.h"
#include "sdk/SDKManager.h"
#include "ui/screens/PrivacyPanel.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

namespace {

// --save-dir, else $XDG_DATA_HOME/slimefeast, else ~/.local/share/slimefeast; made when missing.
std::filesystem::path SaveDirectory(const AppOptions& opt, std::string* error) {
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
std::filesystem::path ResourceRoot(const AppOptions& opt) {
    if (!opt.resourceRoot.empty()) return opt.resourceRoot;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path("resources") : exe.parent_path() / "resources";
}

// The ad settings: the settings file (--ad-settings, else the shipped development one), then the
// --ad-* options. False, with a message that shows the expected format and never the value (ids
// and key are credentials), when one cannot be used.
bool ReadAdSettings(const AppOptions& opt, ADSettings& ads, std::string* error) {
    const std::filesystem::path file = opt.adSettings.empty() ? ResourceRoot(opt) / "Settings" / "ADSettings.json"
                                                              : std::filesystem::path(opt.adSettings);
    if (!ads.ReadFile(file, error)) return false;
    for (const AppOptions::AdOverride& o : opt.adOverrides) {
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

// The privacy-policy address: "PrivacyUrl" of the game settings file, then --privacy-url. False,
// with *error, when the file is broken or the address is no http or https address.
bool ReadPrivacyUrl(const AppOptions& opt, std::string& url, std::string* error) {
    const std::filesystem::path file = ResourceRoot(opt) / "Settings" / "GameSettings.json";
    if (std::ifstream in(file, std::ios::binary); in) {
        std::stringstream text;
        text << in.rdbuf();
        const nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
        if (!doc.is_object() || (doc.contains("PrivacyUrl") && !doc["PrivacyUrl"].is_string())) {
            *error = "game settings " + file.string() + ": not a JSON object with the text PrivacyUrl";
            return false;
        }
        url = doc.value("PrivacyUrl", std::string());
    } else {
        eng::Log::Warning("no game settings at {}: the privacy policy has no address", file.string());
    }
    if (!opt.privacyUrl.empty()) url = opt.privacyUrl;
    if (!url.empty() && !PrivacyPanel::IsWebAddress(url)) {
        *error = std::string(opt.privacyUrl.empty() ? "PrivacyUrl in " + file.string() : "--privacy-url") +
                 " must be an http:// or https:// address";
        return false;
    }
    return true;
}

// Whether a window could open here: a display is named. SLIME_NO_DISPLAY=1 says there is none.
bool DisplayAvailable() {
    if (const char* forced = std::getenv("SLIME_NO_DISPLAY"); forced && std::string_view(forced) == "1") return false;
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// The window failed for want of a display or video device, not for a fault of the game.
bool IsNoVideoDevice(const std::string& error) {
    for (const char* sign : {"video device", "No available video", "not available", "Could not initialize", "open display"}) {
        if (error.find(sign) != std::string::npos) return true;
    }
    return false;
}

// Opens the window and hands the GPU and the sound card to the engine; null, with *error, when it
// cannot.
std::unique_ptr<plat::Window> OpenWindow(const AppOptions& opt, eng::Engine& engine, std::string* error) {
    auto window = plat::CreateSdlWindow("Slime Feast", opt.width, opt.height, error);
    if (!window) return nullptr;
    auto renderer = plat::CreateGlRenderer(error);
    if (!renderer) {
        *error = "cannot start the renderer: " + *error;
        return nullptr;
    }
    engine.Service<eng::RenderSystem>().UseRenderer(std::move(renderer));
    // Without a sound card the game plays on, silent.
    engine.Service<eng::AudioSystem>().UseDevice(std::make_unique<plat::AudioDeviceSdl>());
    engine.SetScreenSize(window->width(), window->height());
    return window;
}

}  // namespace

App::App(AppOptions options) : opt_(std::move(options)) {}

App::~App() {
    // The models leave the event bus while it still exists.
    DataContral::Reset();
    window_.reset();
    engine_.reset();
}

std::optional<int> App::Fail(int status, const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
    return status;
}

std::optional<int> App::Start() {
    if (!opt_.logFile.empty() && !eng::Log::OpenFile(opt_.logFile)) return 2;  // the reason is on stderr
    if (!opt_.script.empty()) {
        std::string error;
        const std::optional<std::string> text = Script::ReadFile(opt_.script, &error);
        if (!text) return Fail(2, error);
        script_ = Script::Parse(*text);
    }
    // Without it every later step fails on some file inside it; say what is really missing.
    if (const std::filesystem::path root = ResourceRoot(opt_); !std::filesystem::is_directory(root)) {
        return StartFailed("no resource folder at " + root.string() + " (the game's files are installed beside the program)");
    }
    ADSettings ads;
    if (std::string error; !ReadAdSettings(opt_, ads, &error)) return Fail(2, error);
    Const::SetAdIds(ads.values.appId, ads.values.appKey, ads.values.rewardedVideoId);
    std::string privacyUrl;
    if (std::string error; !ReadPrivacyUrl(opt_, privacyUrl, &error)) return Fail(2, error);

    // A plain windowed start on a machine without a display plays one game headless instead.
    const bool plainPlay = !opt_.headless && !opt_.balance && opt_.script.empty() && opt_.screenshot.empty() && opt_.frames == 0;
    if (plainPlay && !DisplayAvailable()) {
        std::printf("no display found: playing one game headless with the bot instead\n");
        fallback_ = true;
    }

    eng::EngineSettings settings;
    settings.seed = opt_.seed;
    settings.screenWidth = opt_.width;
    settings.screenHeight = opt_.height;
    engine_ = std::make_unique<eng::Engine>(settings);
    engine_->Service<eng::AudioSystem>();  // the null device until the window hands over the card
    std::string error;
    if (!engine_->Service<eng::TextSystem>().LoadFont(opt_.font.empty() ? plat::Font::FindDefaultPath() : opt_.font, &error))
        return Fail(2, error);
    if (!opt_.headless && !opt_.balance && !fallback_) {
        window_ = OpenWindow(opt_, *engine_, &error);
        if (!window_ && plainPlay && IsNoVideoDevice(error)) {
            std::printf("no display found (%s): playing one game headless with the bot instead\n", error.c_str());
            fallback_ = true;
        } else if (!window_) {
            std::fprintf(stderr, "%s\n(start with --headless to play without a window)\n", error.c_str());
            return 1;
        }
    }
    if (!window_) window_ = plat::CreateNullWindow(opt_.width, opt_.height);

    engine_->resources().SetRoot(ResourceRoot(opt_));
    eng::UITemplate::RegisterFolder(engine_->resources());
    if (!OpenSave(&error)) return StartFailed(error);
    StartAds(ads);

    BootHooks hooks;
    hooks.privacyUrl = privacyUrl;
    hooks.startFailed = [this](const std::string& reason) {
        startFailure_ = reason;
        engine_->RequestQuit();
    };
    if (!window_->isNull()) {
        hooks.openUrl = [](const std::string& url) {
            if (std::string why; !plat::OpenUrl(url, &why)) eng::Log::Error("privacy: cannot open the browser: {}", why);
        };
    }
    RegisterBootScenes(*engine_, hooks);
    engine_->RegisterScene("Demo", BuildDemoScene);
    engine_->RegisterScene("Props", BuildPropSheetScene);
    RegisterGameScenes(*engine_);
    RegisterRunScene(*engine_);
    if (!opt_.map.empty()) {
        const std::filesystem::path maps = engine_->resources().root() / "Maps";
        if (!eng::Resources::IsSafePath(opt_.map) || !std::filesystem::is_regular_file(maps / (opt_.map + ".json")))
            return Fail(2, fmt::format("--map: no map named '{}' in {}", opt_.map, maps.string()));
        BaseGameControl::MapOverride = "Map/" + opt_.map;
    }
    RunGameControl::TrackOverride.clear();
    if (!opt_.track.empty()) {
        if (const std::string problem = TrackTemplates::CheckNamed(engine_->resources().root(), opt_.track); !problem.empty())
            return Fail(2, "--track: " + problem);
        RunGameControl::TrackOverride = opt_.track;
    }
    const std::string scene = fallback_ ? std::string(Const::MainScene) : opt_.scene;
    if (!engine_->HasScene(scene)) {
        return Fail(2, fmt::format("--scene: no scene named '{}' (the registered scenes: {})", scene,
                                   fmt::join(engine_->SceneNames(), ", ")));
    }
    // The boot scene loads the data at its first frame; any other scene is started directly.
    if ((scene != "S0" || opt_.balance) && !StartDirect(&error)) return StartFailed(error);
    if (const std::string problem = CheckLevelOption(); !problem.empty()) return Fail(2, problem);
    if (opt_.balance) return std::nullopt;
    engine_->LoadSceneNow(scene);
    if (!window_->isNull()) AdVideoOverlay::Create();
    state_ = AppState::Sections(*engine_);
    if (opt_.autoplay || fallback_) autoplay_.Set(true);
    return std::nullopt;
}

std::optional<int> App::StartFailed(const std::string& reason) {
    const std::string where = opt_.logFile.empty() ? "the log went to the terminal (start with --log FILE to keep it)"
                                                   : "the log is in " + opt_.logFile;
    const std::string message = "Slime Feast cannot start:\n" + reason + "\n\n" + where;
    std::fprintf(stderr, "%s\n", message.c_str());
    if (window_ && !window_->isNull()) {
        if (std::string why; !plat::ShowErrorBox("Slime Feast", message, &why)) {
            std::fprintf(stderr, "(no message box: %s)\n", why.c_str());
        }
    }
    return 2;
}

// Opens the save store: save.db in the save directory, or a profile in memory for the balance
// report and the game played without a display. False, with the reason, when it cannot be used.
bool App::OpenSave(std::string* error) {
    if (opt_.balance || fallback_) {
        // These games are played on a profile of their own that is never written anywhere.
        DataContral::Store = std::make_shared<MemorySaveStore>();
        return true;
    }
    const std::filesystem::path dir = SaveDirectory(opt_, error);
    if (dir.empty()) return false;
    std::filesystem::path aside;
    eng::Log::Info("save: {}", (dir / "save.db").string());
    auto kv = plat::KeyValueStore::Open(dir / "save.db", error, &aside);
    if (!kv) {
        *error = "the save " + (dir / "save.db").string() + " cannot be used: " + *error;
        return false;
    }
    if (!aside.empty()) {
        eng::Log::Error("{} was no save database; moved it to {} and started a fresh one", kv->path().string(),
                        aside.string());
    }
    DataContral::Store = std::make_shared<SaveStoreOver<plat::KeyValueStore>>(std::move(kv));
    return true;
}

// What the boot scene does before its first scene, for a scene started by name: the data, the
// frame hub, the offline check and the ad bridge. False, with the reason, when the data cannot be
// used.
bool App::StartDirect(std::string* error) {
    if (!DataContral::LoadData({}, error)) return false;
    S0::LogProfile();
    if (!GameSupport::Inst) eng::GameObject::Create("GameSupport")->AddComponent<GameSupport>();
    if (!opt_.balance) {
        auto* offline = eng::GameObject::Create("OfflineControl");
        eng::GameObject::DontDestroyOnLoad(offline);
        offline->AddComponent<OfflineControl>()->Init();
    }
    SDKManager::Inst->Init();
    return true;
}

// --level, once the data is loaded (at once for a direct start; before the first scene for the
// boot). The problem, or empty.
std::string App::CheckLevelOption() {
    if (opt_.level == 0 && opt_.lastLevel == 0) return {};
    if (!DataContral::CurrentWorld()) {
        return "--level and --levels need the data before the first frame: give --scene Play or RunPlay (or --balance)";
    }
    if (opt_.scene == "RunPlay" && !opt_.balance && opt_.level > 0) {
        // The runner's levels have no last one: its tracks repeat.
        RunGameModel* run = DataContral::RunGame();
        if (!run) return "--level: the profile has no runner progress";
        run->BaseInfo->Level = opt_.level - 1;
        DataContral::SaveData();
        return {};
    }
    const int levels = static_cast<int>(DataContral::CurrentWorld()->Levels.size());
    if (opt_.level > levels) return fmt::format("--level: there are levels 1 to {}, got {}", levels, opt_.level);
    if (opt_.lastLevel > levels)
        return fmt::format("--levels: there are levels 1 to {}, got {}-{}", levels, opt_.firstLevel, opt_.lastLevel);
    if (opt_.level > 0) DataContral::CurrentWorld()->AddLevel(opt_.level - 1);
    return {};
}

// The ad service and the bridge over it, with the analytics log beside the save. The bridge
// starts with the boot (or with a direct start).
void App::StartAds(const ADSettings& ads) {
    const eng::AdSettings& s = ads.values;
    engine_->Service<eng::AdSystem>().Configure(s);
    eng::Log::Info("ads: app {}, video placement {}, fill {}, load delay {} s, video {} s, mode {}", plat::MaskedId(s.appId),
                   plat::MaskedId(s.rewardedVideoId), plat::AdFillText(s.fill), s.loadDelay, s.videoSeconds,
                   plat::AdModeName(s.mode));
    SDKManager* sdk = SDKManager::Create();
    if (opt_.balance || fallback_) return;  // those games leave no analytics behind
    std::string error;
    const std::filesystem::path dir = SaveDirectory(opt_, &error);
    if (dir.empty() || !sdk->Analytics().Open(dir / "analytics.jsonl", &error)) {
        eng::Log::Error("analytics events are kept in memory only: {}", error);
    }
}

int App::Run() {
    if (opt_.balance) {
        FrameLoop loop(*engine_, *window_, opt_.fixedDt, true, false, &autoplay_);
        return BalanceReport(*engine_, loop, autoplay_, opt_.fixedDt, opt_.games, opt_.firstLevel, opt_.lastLevel).Run();
    }
    if (fallback_) {
        FrameLoop loop(*engine_, *window_, opt_.fixedDt, true, false, &autoplay_);
        const int status = FallbackGame(*engine_, loop).Run();
        loop.Quit();
        return status;
    }
    const bool windowed = !window_->isNull();
    const bool shoot = !opt_.screenshot.empty();
    // Headless, script and screenshot runs step fixed frames, so they repeat exactly; a played
    // or scripted window is paced so a player can watch.
    FrameLoop loop(*engine_, *window_, opt_.fixedDt, !windowed || shoot || script_, windowed && !shoot, &autoplay_);
    plat::Image shot;
    bool shotTaken = false;
    int status = 0;
    if (script_) {
        ScriptRunner runner(*engine_, loop, state_, autoplay_);
        status = runner.Run(*script_);
        while (status == 0 && loop.frames() < opt_.frames && loop.Step()) {
        }
        if (status == 0 && shoot) shotTaken = loop.Step(&shot);
    } else {
        while (opt_.frames == 0 || loop.frames() < opt_.frames) {
            const bool last = shoot && loop.frames() + 1 == opt_.frames;
            if (!loop.Step(last ? &shot : nullptr)) break;
            shotTaken = shotTaken || last;
        }
    }
    std::string error;
    if (shoot && status == 0 && (!shotTaken || !shot.WritePng(opt_.screenshot, &error))) {
        std::fprintf(stderr, "cannot write the screenshot '%s': %s\n", opt_.screenshot.c_str(),
                     shotTaken ? error.c_str() : "the run ended before its last frame");
        status = 1;
    }
    loop.Quit();
    // The boot stopped: the data could not be used.
    if (!startFailure_.empty()) return *StartFailed(startFailure_);
    return status;
}
