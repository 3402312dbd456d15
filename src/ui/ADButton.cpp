/*
 * Keeps a button's pressable state and its two looks in step with whether SDKManager has a
 * rewarded video ready, and passes video requests on to it. CheckState does all the refreshing: on
 * enabling, at Start and at each OnRewardADStateChange event.
 */
#include "ui/ADButton.h"

#include "core/GameExtension.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/WidgetLookup.h"
#include "sdk/SDKManager.h"

#include <algorithm>
#include <utility>

void ADButton::Awake() {
    Btn = gameObject()->GetComponent<eng::Button>();
    if (!Btn) eng::Log::Error("ADButton on '{}' has no button", gameObject()->name());
    if (eng::Transform* t = eng::WidgetLookup::Find(*transform(), "Active")) Active = t->gameObject();
    if (eng::Transform* t = eng::WidgetLookup::Find(*transform(), "UnActive")) UnActive = t->gameObject();
}

void ADButton::OnEnable() { CheckState(); }

void ADButton::Start() {
    // Checked again because no listener was in place between OnEnable and here.
    CheckState();
    EvtDispatcher::AddListener(Events::OnRewardADStateChange, EvtListener(this, &ADButton::OnStateChange));
    subscribed_ = true;
}

void ADButton::OnDestroy() {
    // A button destroyed before its Start never subscribed, so there is nothing to remove.
    if (subscribed_) EvtDispatcher::RemoveListener(Events::OnRewardADStateChange, EvtListener(this, &ADButton::OnStateChange));
    subscribed_ = false;
}

void ADButton::OnStateChange(EvtArgs /*args*/) { CheckState(); }

void ADButton::CheckState() {
    // Without an SDKManager the button counts as not ready.
    const bool ready = SDKManager::Inst && SDKManager::Inst->IsRewardADReady();
    if (eng::Button* b = Btn.get()) b->set_interactable(ready);
    GameExtension::SetActiveBetter(Active.get(), ready);
    GameExtension::SetActiveBetter(UnActive.get(), !ready);
}

void ADButton::ShowRewardAD(const std::string& evtName, std::function<void(bool)> cb) {
    std::string name = evtName;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) {
        // Only A to Z change; digits, underscores and other bytes pass through as they are.
        return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    });
    // Switched off before the request goes out, so a second press cannot ask for another video
    // meanwhile.
    if (eng::Button* b = Btn.get()) b->set_interactable(false);
    SDKManager* sdk = SDKManager::Inst;
    if (!sdk) {
        // Without the bridge no video can come: the request fails as a missing video does.
        eng::Log::Error("ADButton: no ad bridge for the video {}", name);
        if (cb) cb(false);
        return;
    }
    sdk->ShowRewardAD(std::move(name), std::move(cb));
}
