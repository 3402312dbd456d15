#pragma once
#include "app/AppOptions.h"
#include "app/Autoplay.h"
#include "app/Script.h"
#include "app/StateSections.h"

#include <memory>
#include <optional>

class ADSettings;
namespace eng {
class Engine;
}
namespace plat {
class Window;
}

// One run of the game as the command line asks for it: start-up (log, ad settings, font, save
// and tables, ads, scenes, the window), then the frames, played, counted or driven by a script.
class App {
public:
    explicit App(AppOptions options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Everything before the first frame. An exit status when the game cannot start (2 for
    // options, files and data it cannot use, 1 when no window opens, the reason on stderr),
    // nothing when it is ready to run. The boot scene loads the data at its first frame: when it
    // cannot, Run ends with status 2 and the same message.
    std::optional<int> Start();
    // The frames until the player quits or closes the window, --frames are done, or the
    // script ended; the exit status (0, or 1 for a failed script line or screenshot).
    int Run();

    eng::Engine& engine() { return *engine_; }
    const StateSections& state() const { return state_; }

private:
    std::optional<int> Fail(int status, const std::string& message);
    // Start-up stops for data it cannot use: the reason and where the log is, on stderr and, with
    // a window, in a message box; status 2.
    std::optional<int> StartFailed(const std::string& reason);
    bool OpenSave(std::string* error);
    bool StartDirect(std::string* error);
    std::string CheckLevelOption();
    void StartAds(const ADSettings& ads);

    AppOptions opt_;
    std::unique_ptr<eng::Engine> engine_;
    std::unique_ptr<plat::Window> window_;
    StateSections state_;
    Autoplay autoplay_;
    std::optional<Script> script_;
    bool fallback_ = false;      // no display: one game headless with the bot, then a summary
    std::string startFailure_;  // why the boot stopped, once it has
};
