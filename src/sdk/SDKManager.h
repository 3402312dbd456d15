#pragma once
#include "engine/Component.h"
#include "sdk/AnalyticsLog.h"

#include <functional>
#include <string>

class BaseADHandler;

// The game's one entry to ads and analytics. It starts the ad handler, shows rewarded videos for
// named placements (the game paused meanwhile) and carries the analytics events. It lives on a
// persistent object, with its handler beside it, for the whole run.
class SDKManager : public eng::Component {
public:
    inline static SDKManager* Inst = nullptr;

    // Real seconds from a video's end to its callback, so the overlay and time scale settle first.
    static constexpr float kCallbackDelay = 0.2f;

    bool IsReadey = false;
    BaseADHandler* ADInst = nullptr;

    // A persistent object "SDKManager" holding the bridge and its NetworkADHandler.
    static SDKManager* Create();

    void Awake() override;
    void OnDestroy() override;

    void Init();
    bool IsRewardADReady();
    // callback(true) 0.2 s of real time after a video watched to the end, callback(false) after
    // any other end; at once, without pausing, when no video is loaded or one is still pending.
    void ShowRewardAD(std::string evtName, std::function<void(bool)> callback);
    // True from a shown video's request until its callback ran.
    bool IsVideoPending() const { return pending_; }

    void SendEvent(std::string name, EventParams parameters = {});
    // No interstitial placement is configured.
    void TryShowInterstitialAD() {}

    AnalyticsLog& Analytics() { return analytics_; }

private:
    void Finish(const std::string& evtName, std::function<void(bool)> callback, bool watched);
    static void ShowPanel(bool open);

    AnalyticsLog analytics_;
    bool pending_ = false;
};
