#include "sdk/NetworkADHandler.h"

#include "core/EvtDispatcher.h"
#include "engine/AdSystem.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "model/DataContral.h"

#include <utility>

eng::AdSystem& NetworkADHandler::Ads() const { return eng::AdSystem::Get(); }

void NetworkADHandler::Init() {
    eng::AdNetwork& network = Ads().network();
    network.SetDebugLogging(true);
    eng::Ref<NetworkADHandler> self(this);
    network.Initialize([self](bool ok, const std::string& message) {
        NetworkADHandler* h = self.get();
        if (!h) return;
        if (!ok) {
            eng::Log::Error("ads: the ad network did not start ({}); no video will be shown", message);
            return;
        }
        h->InitializeAds();
        h->LoadAD();
    });
}

void NetworkADHandler::LoadAD() {
    isInit = true;
    eng::Ref<NetworkADHandler> self(this);
    auto stateChange = [self](const std::string&) {
        if (self) EvtDispatcher::Trigger(Events::OnRewardADStateChange);
    };
    eng::AdNetwork::VideoHandlers handlers;
    handlers.loaded = stateChange;
    handlers.loadFailed = stateChange;
    handlers.clicked = [](const std::string&) { eng::Log::Info("ads: video clicked"); };
    handlers.rewardEarned = [self](const std::string&) {
        NetworkADHandler* h = self.get();
        if (!h) return;
        h->rewarded_ = true;
        EvtDispatcher::Trigger(Events::OnRewardADStateChange);
    };
    handlers.closed = [self](const std::string&) {
        NetworkADHandler* h = self.get();
        if (!h) return;
        if (h->showing_) {
            h->ShowADCB(h->rewarded_);
        } else {
            // A video already finished by the timeout: only the buttons need to know.
            EvtDispatcher::Trigger(Events::OnRewardADStateChange);
        }
    };
    eng::AdNetwork& network = Ads().network();
    network.SetRewardedVideoHandlers(std::move(handlers));
    network.AddAutoLoadPlacements({Ads().settings().rewardedVideoId});
}

void NetworkADHandler::ShowDebug() {
    const eng::AdSettings& s = Ads().settings();
    eng::Log::Info("ads: app {}, video placement {}, mode {}, fill {}, loaded {}, ready {}", plat::MaskedId(s.appId),
                   plat::MaskedId(s.rewardedVideoId), plat::AdModeName(s.mode), plat::AdFillText(s.fill), isInit,
                   IsRewardADReady());
}

bool NetworkADHandler::IsRewardADReady() {
    return isInit && Ads().network().IsReady(Ads().settings().rewardedVideoId);
}

void NetworkADHandler::ShowVideo(std::string evtName, std::function<void(bool)> cb) {
    if (showing_) {
        // Replacing VideoCB would lose the first request's answer and unpause its video.
        eng::Log::Warning("ads: the video for {} is still playing; the show for {} is refused", playing_, evtName);
        if (cb) cb(false);
        return;
    }
    VideoCB = std::move(cb);
    rewarded_ = false;
    eng::Time::set_timeScale(0.0f);
    if (!IsRewardADReady() || !Ads().network().Show(Ads().settings().rewardedVideoId)) {
        eng::Log::Warning("ads: no video could be shown for {}", evtName);
        ShowADCB(false);
        return;
    }
    showing_ = true;
    playing_ = std::move(evtName);
    shownAt_ = eng::Engine::Get().time().unscaledTime;
}

void NetworkADHandler::ShowADCB(bool isReward) {
    showing_ = false;
    rewarded_ = false;
    // Taken before anyone hears of the end, so a listener or the callback that asks for the next
    // video starts clean and cannot replace this one.
    std::function<void(bool)> cb = std::exchange(VideoCB, nullptr);
    eng::Time::set_timeScale(DataContral::TimeScale);
    EvtDispatcher::Trigger(Events::OnRewardADStateChange);
    if (cb) cb(isReward);
}

void NetworkADHandler::Update() {
    if (!showing_) return;
    // Counted to the start of this frame: the network has been stepped that far, and a long frame
    // (the app suspended mid-video) gets its report from the step still to come.
    const eng::TimeState& time = eng::Engine::Get().time();
    const double waited = time.unscaledTime - time.unscaledDeltaTime - shownAt_;
    if (waited <= Ads().settings().videoSeconds + kReportGraceSeconds) return;
    eng::Log::Warning("ads: the video for {} has not closed after {:.0f} s; finishing it", playing_, waited);
    ShowADCB(rewarded_);
    // Off the screen; its close, if it ever comes, finds nothing pending.
    Ads().network().Skip();
}

void NetworkADHandler::OnDestroy() {
    if (isInit && eng::Engine::Current()) {
        if (auto* ads = eng::Engine::Current()->FindService<eng::AdSystem>()) ads->network().SetRewardedVideoHandlers({});
    }
    BaseADHandler::OnDestroy();
}
