#pragma once
#include "engine/System.h"
#include "platform/AdNetwork.h"

namespace eng {

class Engine;

using AdMode = plat::AdMode;
using AdFill = plat::AdFill;
using AdSettings = plat::AdNetworkSettings;
using AdNetwork = plat::AdNetwork;

// The engine's ad service: the one ad network, stepped by each frame's unscaled time (videos play
// on while the game is paused at time scale 0), its lines going to the log with the "ads: " prefix.
// The app configures it at start-up; the game's ad handler, the video overlay and the script
// runner reach the network only through it.
class AdSystem : public System {
public:
    AdSystem();
    AdSystem(const AdSystem&) = delete;
    AdSystem& operator=(const AdSystem&) = delete;

    // The current engine's service, made if needed.
    static AdSystem& Get();

    void Configure(const AdSettings& settings) { network_.Configure(settings); }
    const AdSettings& settings() const { return network_.settings(); }
    // ready | empty | skip, from the command line or a script.
    void SetMode(AdMode mode) { network_.SetMode(mode); }
    AdMode mode() const { return network_.mode(); }
    AdNetwork& network() { return network_; }

    void Render() override;

private:
    Engine& engine_;
    AdNetwork network_;
};

}  // namespace eng
