#pragma once
#include "sdk/BaseADHandler.h"

#include <string>

namespace eng {
class AdSystem;
}

// The ad handler over our ad network (the engine's AdSystem). The game is paused (time scale 0)
// from ShowVideo until the video finishes. A video finishes once, when the
// network closes it, with the reward flag it reported; a video that does not close within its
// length plus kReportGraceSeconds of real time finishes then, not rewarded unless the network
// reported the reward. A show asked for while a video plays is refused (cb(false)); the playing
// one carries on.
class NetworkADHandler : public BaseADHandler {
public:
    static constexpr double kReportGraceSeconds = 30.0;

    void Init() override;
    void InitializeAds() override {}
    void LoadAD() override;
    void ShowDebug() override;
    void ShowVideo(std::string evtName, std::function<void(bool)> cb) override;
    bool IsRewardADReady() override;

    // Ends the pending video: the game runs again at DataContral::TimeScale, the ad buttons
    // refresh, then VideoCB (if any) hears isReward once.
    void ShowADCB(bool isReward);

    void Update() override;
    void OnDestroy() override;

private:
    eng::AdSystem& Ads() const;

    bool showing_ = false;  // a shown video has not finished yet
    std::string playing_;   // its game placement, for the log
    bool rewarded_ = false;
    double shownAt_ = 0.0;  // unscaled time of the show
};
