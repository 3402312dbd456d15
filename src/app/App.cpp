#include "app/App.h"

#include "app/AppState.h"
#include "app/BalanceReport.h"
#include "app/DemoScene.h"
#include "app/FrameLoop.h"
#include "app/PropSheetScene.h"
#include "app/ScriptRunner.h"
#include "core/GameSupport.h"
#include "game/BaseGameControl.h"
#include "game/GameScenes.h"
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
#include "model/WorldModel.h"
#include "model/SaveStoreOver.h"
#include "platform/AudioDeviceSdl.h"
#include "platform/Font.h"
#include "platform/Image.h"
#include "platform/KeyValueStore.h"
#include "platform/Renderer.h"
#include "platform/Window.h"
#include "sdk/ADSettings.h"
#include "sdk/AdVideoOverlay.h"
#include "sdk/SDKManager.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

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

// Opens the window and hands the GPU and the sound card to the engine; null when it cannot.
std::unique_ptr<plat::Window> OpenWindow(const AppOptions& opt, eng::Engine& engine) {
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
    if (!opt_.logFile.empty() && !eng::Log::OpenFile(opt_.logFile)) return 1;
    if (!opt_.script.empty()) {
        std::string error;
        const std::optional<std::string> text = Script::ReadFile(opt_.script, &error);
        if (!text) return Fail(2, error);
        script_ = Script::Parse(*text);
    }
    ADSettings ads;
    if (std::string error; !ReadAdSettings(opt_, ads, &error)) return Fail(2, error);

    eng::EngineSettings settings;
    settings.seed = opt_.seed;
    settings.screenWidth = opt_.width;
    settings.screenHeight = opt_.height;
    engine_ = std::make_unique<eng::Engine>(settings);
    engine_->Service<eng::AudioSystem>();  // the null device until the window hands over the card
    std::string error;
    if (!engine_->Service<eng::TextSystem>().LoadFont(opt_.font.empty() ? plat::Font::FindDefaultPath() : opt_.font, &error))
        return Fail(2, error);
    // Until the boot scene lands, start-up loads the data itself.
    if (!StartData(&error)) return Fail(2, error);
    StartAds(ads);

    engine_->RegisterScene("S0", BuildDemoScene);
    engine_->RegisterScene("Props", BuildPropSheetScene);
    RegisterGameScenes(*engine_);
    if (!opt_.map.empty()) {
        const std::filesystem::path maps = engine_->resources().root() / "Maps";
        if (!eng::Resources::IsSafePath(opt_.map) || !std::filesystem::is_regular_file(maps / (opt_.map + ".json")))
            return Fail(2, fmt::format("--map: no map named '{}' in {}", opt_.map, maps.string()));
        BaseGameControl::MapOverride = "Map/" + opt_.map;
    }
    const int levels = static_cast<int>(DataContral::CurrentWorld()->Levels.size());
    if (opt_.level > levels) return Fail(2, fmt::format("--level: there are levels 1 to {}, got {}", levels, opt_.level));
    if (opt_.lastLevel > levels)
        return Fail(2, fmt::format("--levels: there are levels 1 to {}, got {}-{}", levels, opt_.firstLevel, opt_.lastLevel));
    if (opt_.level > 0) DataContral::CurrentWorld()->AddLevel(opt_.level - 1);
    if (opt_.balance) {
        window_ = plat::CreateNullWindow(opt_.width, opt_.height);
        return std::nullopt;
    }
    // Until the main screen exists, a play scene starts its game as soon as it is set up, as the
    // main screen's start button would.
    GameSupport::SceneStartCB = [] { StartMainGame(); };
    if (!engine_->HasScene(opt_.scene)) {
        return Fail(2, fmt::format("--scene: no scene named '{}' (the registered scenes: {})", opt_.scene,
                                   fmt::join(engine_->SceneNames(), ", ")));
    }
    engine_->LoadSceneNow(opt_.scene);
    window_ = opt_.headless ? plat::CreateNullWindow(opt_.width, opt_.height) : OpenWindow(opt_, *engine_);
    if (!window_) return 1;
    if (!window_->isNull()) AdVideoOverlay::Create();
    state_ = AppState::Sections(*engine_);
    if (opt_.autoplay) autoplay_.Set(true);
    return std::nullopt;
}

// Opens save.db for the data hub, loads the tables and the save, and starts the frame hub and the
// offline control. False, with the reason in *error, when the game cannot start.
bool App::StartData(std::string* error) {
    engine_->resources().SetRoot(ResourceRoot(opt_));
    eng::UITemplate::RegisterFolder(engine_->resources());

    if (opt_.balance) {
        // The report plays on a profile of its own that is never written anywhere.
        DataContral::Store = std::make_shared<MemorySaveStore>();
        if (!DataContral::LoadData({}, error)) return false;
        eng::GameObject::Create("GameSupport")->AddComponent<GameSupport>();
        return true;
    }
    const std::filesystem::path dir = SaveDirectory(opt_, error);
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

// The ad service and the bridge over it, with the analytics log beside the save. The bridge is
// started here until the boot scene starts it.
void App::StartAds(const ADSettings& ads) {
    const eng::AdSettings& s = ads.values;
    engine_->Service<eng::AdSystem>().Configure(s);
    eng::Log::Info("ads: app {}, video placement {}, fill {}, load delay {} s, video {} s, mode {}", plat::MaskedId(s.appId),
                   plat::MaskedId(s.rewardedVideoId), plat::AdFillText(s.fill), s.loadDelay, s.videoSeconds,
                   plat::AdModeName(s.mode));
    SDKManager* sdk = SDKManager::Create();
    std::string error;
    const std::filesystem::path dir = opt_.balance ? std::filesystem::path() : SaveDirectory(opt_, &error);
    if (opt_.balance) {
        // the report's games leave no analytics behind
    } else if (dir.empty() || !sdk->Analytics().Open(dir / "analytics.jsonl", &error)) {
        eng::Log::Error("analytics events are kept in memory only: {}", error);
    }
    sdk->Init();
}

int App::Run() {
    if (opt_.balance) {
        FrameLoop loop(*engine_, *window_, opt_.fixedDt, true, false, &autoplay_);
        return BalanceReport(*engine_, loop, autoplay_, opt_.fixedDt, opt_.games, opt_.firstLevel, opt_.lastLevel).Run();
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
    return status;
}
