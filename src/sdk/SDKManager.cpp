/*
 * Carries a rewarded-video request to the ad handler and its answer back to the game, with
 * analytics along the way. ShowRewardAD opens the panel and gives the handler a callback that
 * leads to Finish, which closes the panel and answers the caller after a short real-time delay.
 * pending_ spans all of that, so requests cannot overlap. Init has to come first, since it starts
 * the handler that reports whether a video is ready.
 */
#include "sdk/SDKManager.h"

#include "core/EvtDispatcher.h"
#include "core/ToolManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Time.h"
#include "model/DataContral.h"
#include "sdk/NetworkADHandler.h"
#include "ui/ADPanel.h"
#include "ui/UIRoot.h"

#include <utility>

SDKManager* SDKManager::Create() {
    if (Inst) return Inst;
    eng::GameObject* go = eng::GameObject::Create("SDKManager");
    eng::GameObject::DontDestroyOnLoad(go);
    return go->AddComponent<SDKManager>();
}

void SDKManager::Awake() {
    Inst = this;
    ADInst = gameObject()->AddComponent<NetworkADHandler>();
}

void SDKManager::OnDestroy() {
    // A video cut off by the end of the run must not leave the game paused.
    if (pending_ && eng::Engine::Current()) eng::Time::set_timeScale(DataContral::TimeScale);
    if (Inst == this) Inst = nullptr;
}

void SDKManager::Init() {
    // Repeated calls do not start the network again. The flag says only that the start was
    // requested; the handler learns the outcome later, in its own callback.
    if (IsReadey) return;
    if (ADInst) ADInst->Init();
    IsReadey = true;
}

bool SDKManager::IsRewardADReady() { return ADInst && ADInst->IsRewardADReady(); }

void SDKManager::ShowRewardAD(std::string evtName, std::function<void(bool)> callback) {
    if (pending_) {
        // The first request keeps its overlay, pause and callback.
        eng::Log::Warning("ads: a video is still pending; the request for {} is refused", evtName);
        if (callback) callback(false);
        return;
    }
    if (!DataContral::IsDebug) ShowPanel(true);
    // Sent before the readiness check, so a request that cannot play logs adclick and then
    // adfailure with NotReady. One refused as pending logs neither.
    SendEvent("adclick", {{"placement", evtName}});
    if (!IsRewardADReady()) {
        ShowPanel(false);
        if (callback) callback(false);
        SendEvent("adfailure", {{"placement", evtName}, {"result", "NotReady"}});
        return;
    }
    // Set before ShowVideo, which can call back before it returns when the show fails.
    pending_ = true;
    eng::Ref<SDKManager> self(this);
    // The callback needs its own copy, because evtName is moved away in the same call.
    const std::string placement = evtName;
    ADInst->ShowVideo(std::move(evtName), [self, placement, callback = std::move(callback)](bool watched) mutable {
        if (SDKManager* s = self.get()) s->Finish(placement, std::move(callback), watched);
    });
}

void SDKManager::Finish(const std::string& evtName, std::function<void(bool)> callback, bool watched) {
    // The handler has already set the game running again.
    ShowPanel(false);
    eng::Ref<SDKManager> self(this);
    ToolManager::DoActionRealtime(kCallbackDelay, [self, evtName, callback = std::move(callback), watched] {
        // Cleared before the callback runs, so that the callback can request the next video.
        if (SDKManager* s = self.get()) s->pending_ = false;
        if (callback) callback(watched);
        // Counted with its payout even when the bridge is gone; only the analytics need it.
        if (watched) EvtDispatcher::Trigger(Events::OnFinishRewardVideo);
        SDKManager* s = self.get();  // the callback may have ended the run
        if (!s) return;
        if (watched) {
            s->SendEvent("adsuccess", {{"placement", evtName}});
        } else {
            s->SendEvent("adfailure", {{"placement", evtName}, {"result", s->ADInst ? s->ADInst->FailureResult : ""}});
        }
    });
}

void SDKManager::SendEvent(std::string name, EventParams parameters) {
    analytics_.Write(std::move(name), std::move(parameters));
}

void SDKManager::ShowPanel(bool open) {
    if (!UIRoot::Inst) return;
    if (open) {
        UIRoot::Inst->Add<ADPanel>();
    } else {
        UIRoot::Inst->Close<ADPanel>(true);
    }
}
