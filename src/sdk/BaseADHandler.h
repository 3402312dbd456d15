#pragma once
#include "engine/Component.h"

#include <functional>
#include <string>

// Base of the ad handlers: one instance (static inst), the pending rewarded-video callback, whether
// the handler has loaded, and the reason sent with a failed video's analytics.
class BaseADHandler : public eng::Component {
public:
    inline static BaseADHandler* inst = nullptr;

    std::function<void(bool)> VideoCB;
    bool isInit = false;
    std::string FailureResult;

    void Awake() override;
    void OnDestroy() override;

    // Starts the ad network.
    virtual void Init() = 0;
    // After the network reported that it started, before the first load.
    virtual void InitializeAds() {}
    // Registers the video handlers and the auto-loaded placements.
    virtual void LoadAD() = 0;
    // The network's state, for developers.
    virtual void ShowDebug() {}
    // Shows a rewarded video for the game placement evtName; cb receives whether it was watched
    // to the end, exactly once.
    virtual void ShowVideo(std::string evtName, std::function<void(bool)> cb) = 0;
    virtual bool IsRewardADReady() = 0;
};
