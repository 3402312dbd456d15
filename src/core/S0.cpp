#include "core/S0.h"

#include "core/Const.h"
#include "core/OfflineControl.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/GameScenes.h"
#include "model/DataContral.h"
#include "present/AudioControl.h"
#include "sdk/SDKManager.h"
#include "ui/UIRoot.h"
#include "ui/screens/LoadPanel.h"
#include "ui/screens/PrivacyPanel.h"

namespace {

constexpr int kTargetFrameRate = 120;

// A persistent object holding a T.
template <class T>
void MakePersistent(const char* name) {
    eng::GameObject* go = eng::GameObject::Create(name);
    eng::GameObject::DontDestroyOnLoad(go);
    go->AddComponent<T>();
}

}  // namespace

const std::string& S0::FirstScene() {
    if (DataContral::TestLv != -1) return Const::RunScene;
    if (DataContral::playerData && DataContral::playerData->ShowNewTutorial) return Const::TutorialScene;
    return Const::MainScene;
}

void S0::LogProfile() {
    const WorldModel* world = DataContral::CurrentWorld();
    if (!world) return;
    eng::Log::Info("save: level {} (index {}), coins {}, diamonds {}, run coins {}", world->CurrentLevel() + 1,
                   world->CurrentLevel(), world->GetCurrency(CurrencyType::Coin), world->GetCurrency(CurrencyType::Diamond),
                   world->GetCurrency(CurrencyType::RunCoin));
}

void S0::Awake() {
    // The templates, the frame hub, the pool roots ("Pool/Pool_OBJ", "Pool/Pool_Effect",
    // "Pool/Pool_Sound", in that order) and the panel root, then the other services that outlive
    // the boot scene. The showcase rig is built from the tables: it comes after they are loaded.
    EnsureBootServices();
    if (!AudioControl::Inst()) MakePersistent<AudioControl>("AudioControl");
    if (!OfflineControl::Inst) MakePersistent<OfflineControl>("OfflineControl");
    SDKManager::Create();
}

void S0::Start() {
    // The engine has no frame-rate setting: the app's frame loop paces a played window itself.
    eng::Log::Info("boot: no target frame rate to set ({} fps is the frame loop's own pace)", kTargetFrameRate);
    if (UIRoot::Inst) UIRoot::Inst->Add<LoadPanel>();
    if (AudioControl* audio = AudioControl::Inst()) audio->Preloading();
    std::string error;
    if (!DataContral::LoadData([this] { InitFinishCB(); }, &error)) Fail(error);
}

void S0::Fail(const std::string& reason) {
    state_ = State::Failed;
    eng::Log::Error("boot: start-up stops: {}", reason);
    if (Hooks.startFailed) Hooks.startFailed(reason);
}

void S0::InitFinishCB() {
    state_ = State::DataLoaded;
    LogProfile();
    if (DataContral::playerData->IsAgreePrivacy) {
        StartRoutine(IInit());
        return;
    }
    state_ = State::WaitingForConsent;
    PrivacyPanel* privacy = UIRoot::Inst ? UIRoot::Inst->Add<PrivacyPanel>() : nullptr;
    if (!privacy) {
        // Nothing could ever go on from here: stop the start-up with the reason.
        Fail("the consent screen cannot open (its layout " + UIRoot::PanelPath(PrivacyPanel::kTypeName) +
             " is missing or damaged); the game cannot start without consent");
        return;
    }
    privacy->PrivacyUrl = Hooks.privacyUrl;
    privacy->OpenUrl = Hooks.openUrl;
    eng::Ref<S0> self(this);
    privacy->CloseCB = [self](bool agreed) {
        if (self) self->OnConsent(agreed);
    };
}

void S0::OnConsent(bool agreed) {
    // Refused: the panel has asked the app to quit; the boot waits here until it does.
    if (agreed) StartRoutine(IInit());
}

eng::Routine S0::IInit() {
    state_ = State::StartingAds;
    SDKManager* sdk = SDKManager::Create();
    sdk->Init();
    while (!SDKManager::Inst || !SDKManager::Inst->IsReadey) co_await eng::NextFrame();
    if (DataContral::playerData->ShowNewTutorial) SDKManager::Inst->SendEvent("load");
    eng::Log::Info("start");
    if (OfflineControl::Inst) OfflineControl::Inst->Init();
    if (AudioControl* audio = AudioControl::Inst()) audio->Init();
    // The showcase rig is built from the skin and wing tables, loaded by now.
    EnsurePersistentServices();
    if (LoadPanel* load = UIRoot::Inst ? UIRoot::Inst->Get<LoadPanel>() : nullptr) load->Show(kLoadBarSeconds, {});

    const std::string& scene = FirstScene();
    if (scene == Const::TutorialScene) {
        if (WorldModel* world = DataContral::CurrentWorld()) world->IsTutorial = true;
    }
    eng::Engine& engine = eng::Engine::Get();
    if (!engine.HasScene(scene)) {
        state_ = State::Stuck;
        eng::Log::Error("boot: the first scene '{}' is not part of this build (runner test level {}); the boot stays here",
                        scene, DataContral::TestLv);
        co_return;
    }
    state_ = State::FirstSceneLoading;
    engine.LoadScene(scene);
}
