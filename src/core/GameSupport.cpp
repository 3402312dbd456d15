/*
 * Drives the game's periodic work from one component's frame callback: accumulators of scaled time
 * release the clock tick, the autosave and one free-update bucket at a time, while listener lists
 * are walked from snapshots so that callbacks may add and remove entries. Inst is set in Awake,
 * which also builds the buckets, so free-update registration has to come after it. The masked
 * scene switch keeps its target and start action in statics, because they must outlive the scene
 * that asked for the switch.
 */
#include "core/GameSupport.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Shader.h"
#include "engine/Time.h"
#include "model/DataContral.h"
#include "ui/UIRoot.h"

#include <algorithm>
#include <string_view>

namespace {
const std::string kShaderClock = "globalUnscaledTime";
// The intermediate scene of the masked switch, and the fade into it.
constexpr std::string_view kMaskedScene{"LoadScene"};
constexpr float kMaskFade = 0.5f;
}  // namespace

void GameSupport::ActionList::Add(EvtListener action) {
    ++revision_;
    items_.push_back(std::make_shared<const EvtListener>(std::move(action)));
}

void GameSupport::ActionList::Remove(const EvtListener& action) {
    ++revision_;
    std::erase_if(items_, [&](const auto& e) { return *e == action; });
}

void GameSupport::ActionList::Invoke() const {
    if (items_.empty()) return;
    // Shared entries keep a listener that removes itself alive until its call returns.
    const std::vector<std::shared_ptr<const EvtListener>> snapshot = items_;
    const auto revision = revision_;
    for (const auto& action : snapshot) {
        // Entries are compared by pointer, not by listener equality, and only once the revision
        // has moved. With A, B, C in the snapshot and A removing B, B is skipped; had A also added
        // B back, the new entry is another pointer and waits for the next walk.
        if (revision_ != revision && std::ranges::find(items_, action) == items_.end()) continue;
        (*action)({});
    }
}

void GameSupport::AddListener_FreeUpdate(EvtListener action) {
    if (!Inst) {
        eng::Log::Error("AddListener_FreeUpdate: the frame hub does not exist yet");
        return;
    }
    Inst->AddIndex %= FreeUpdateCount;
    Inst->FreeUpdateList[static_cast<std::size_t>(Inst->AddIndex)].Add(std::move(action));
    ++Inst->AddIndex;
}

void GameSupport::RemoveListener_FreeUpdate(const EvtListener& action) {
    if (!Inst) return;
    for (ActionList& bucket : Inst->FreeUpdateList) bucket.Remove(action);
}

void GameSupport::LoadScene(const std::string& name, std::function<void()> startCB) {
    eng::Engine& engine = eng::Engine::Get();
    // Refused while the current scene is still there: past the fade there is nothing to go back to.
    if (!engine.HasScene(name)) {
        eng::Log::Error("LoadScene: no scene named '{}'; the switch is refused", name);
        return;
    }
    // Stored before any load starts, since the intermediate scene reads SceneName to know where to
    // go. A second call during the fade replaces both target and action.
    SceneName = name;
    SceneStartCB = std::move(startCB);
    if (!engine.HasScene(kMaskedScene)) {
        eng::Log::Error("LoadScene: no scene {} to switch through; loading {} directly", kMaskedScene, name);
        engine.LoadScene(name);
        return;
    }
    if (!UIRoot::Inst) {
        engine.LoadScene(kMaskedScene);
        return;
    }
    UIRoot::Inst->SetMask(1.0f, kMaskFade, [] { eng::Engine::Get().LoadScene(kMaskedScene); });
}

void GameSupport::RunSceneStartCB() {
    if (!SceneStartCB) return;
    const auto cb = std::move(SceneStartCB);
    // Cleared before the call, so an action that starts another switch keeps the callback it has
    // just stored.
    SceneStartCB = nullptr;
    cb();
}

void GameSupport::ResetStatics() {
    OnFixedUpdate.Clear();
    OnUpdate.Clear();
    OnLaterUpdate.Clear();
    SceneName.clear();
    SceneStartCB = nullptr;
}

void GameSupport::Awake() {
    Inst = this;
    eng::GameObject::DontDestroyOnLoad(gameObject());
    SaveTimeValue = SecondTimeValue = FreeTimeValue = 0;
    FreeUpdateList.assign(FreeUpdateCount, ActionList{});
}

void GameSupport::OnDestroy() {
    if (Inst == this) Inst = nullptr;
}

void GameSupport::Update() {
    const float dt = eng::Time::deltaTime();
    SecondTimeValue += dt;
    if (SecondTimeValue >= 1.0f) {
        SecondTimeValue = 0;  // a long frame is one tick: the excess is dropped
        EvtDispatcher::Trigger(Events::OnTimeChange);
        SaveTimeValue += 1;
        if (SaveTimeValue > 60) {
            SaveTimeValue = 0;
            DataContral::SaveData();
        }
    }

    OnUpdate.Invoke();
    // Runs straight after the OnUpdate listeners, inside this same Update.
    OnLaterUpdate.Invoke();

    FreeTimeValue += dt;
    // With frames of 0.016 s the sum reaches 0.032 on the second frame, so a step comes every
    // second frame and a given bucket every tenth, about 0.16 s apart.
    if (FreeTimeValue >= 0.02f) {
        FreeTimeValue = 0;
        // Advanced first, so a bucket that fails or registers more still hands on to the next.
        const auto run = static_cast<std::size_t>(RunIndex);
        RunIndex = (RunIndex + 1) % FreeUpdateCount;
        FreeUpdateList[run].Invoke();
    }

    ScaleTimeValue += eng::Time::unscaledDeltaTime();
    if (ScaleTimeValue >= 1.0f) ScaleTimeValue = 0;
    eng::Shader::SetGlobalFloat(kShaderClock, ScaleTimeValue);
}

void GameSupport::FixedUpdate() { OnFixedUpdate.Invoke(); }

void GameSupport::OnApplicationFocus(bool /*focused*/) { DataContral::SaveData(); }

void GameSupport::OnApplicationQuit() { DataContral::SaveData(); }
