#pragma once
#include "core/BootScenes.h"
#include "engine/Component.h"
#include "engine/Routine.h"

#include <string>
#include <string_view>

// The boot scene's component, the first game code that runs. At its creation it makes the pool
// roots and the persistent services; at its first frame it opens the loading bar, preloads the
// sounds and has the data hub load the tables and the save; then, once the player has consented
// to the privacy terms, it starts the ad bridge, the offline check and the volumes, shows the bar
// for 1.5 s and loads the first play scene.
class S0 : public eng::Component {
public:
    // Boot states, in order; there is no way back. Failed: the data cannot be used, or the
    // consent cannot be asked.
    enum class State { Created, DataLoaded, WaitingForConsent, StartingAds, FirstSceneLoading, Stuck, Failed };

    static constexpr float kLoadBarSeconds = 1.5f;

    BootHooks Hooks;

    State state() const { return state_; }
    // "RunPlay" while DataContral::TestLv is set, else "TutorialPlay" while the first-game
    // tutorial is pending, else "Play".
    static const std::string& FirstScene();
    // Logs the loaded profile's level and currencies.
    static void LogProfile();

protected:
    void Awake() override;
    void Start() override;

private:
    void InitFinishCB();
    // Start-up cannot go on: logged and handed to Hooks.startFailed.
    void Fail(const std::string& reason);
    void OnConsent(bool agreed);
    eng::Routine IInit();

    State state_ = State::Created;
};
