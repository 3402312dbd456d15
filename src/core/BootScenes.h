#pragma once
#include <functional>
#include <string>

namespace eng {
class Engine;
}

// What the boot needs from the app around it. Each hook may be empty: then the boot only logs.
struct BootHooks {
    // Start-up cannot go on: the configuration tables or the save records cannot be used.
    std::function<void(const std::string& reason)> startFailed;
    // Opens an http or https address in the system's browser.
    std::function<void(const std::string& url)> openUrl;
    // The privacy-policy address the consent screen's Privacy button opens.
    std::string privacyUrl;
};

// The boot scene "S0" (its object "S0" holds the S0 component, which gets the hooks) and the
// intermediate scene "LoadScene" of the masked switch.
void RegisterBootScenes(eng::Engine& engine, BootHooks hooks = {});
