#pragma once
#include "core/EvtDispatcher.h"
#include "engine/Component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The frame hub, one persistent component: the once-a-second clock tick (Events::OnTimeChange),
// the autosave every 61 ticks and on every focus change and quit, three per-frame listener lists
// and a five-bucket free-update scheduler that spreads cheap periodic checks over frames, and the
// "globalUnscaledTime" shader clock. Ticks, autosaves and free updates follow scaled time, so a
// time scale of 0 stops them; the shader clock keeps running.
class GameSupport : public eng::Component {
public:
    // Listeners in the order they were added. Entries are EvtListeners (called with no
    // arguments), so an owner removes its own with a listener of the same identity. A walk goes
    // over the entries there when it began: one added during it waits for the next walk, one
    // removed during it (a unit eaten in another's update) is not called.
    class ActionList {
    public:
        ActionList() : revision_(0) {}
        void Add(EvtListener action);
        // Removes every entry equal to action.
        void Remove(const EvtListener& action);
        void Invoke() const;
        std::size_t size() const { return items_.size(); }
        void Clear() {
            ++revision_;
            items_.clear();
        }

    private:
        std::vector<std::shared_ptr<const EvtListener>> items_;
        unsigned long long revision_;  // moves on every change, so a walk knows to look again
    };

    static constexpr int FreeUpdateCount = 5;

    inline static GameSupport* Inst = nullptr;
    inline static ActionList OnFixedUpdate;
    inline static ActionList OnUpdate;
    inline static ActionList OnLaterUpdate;
    // The masked scene switch: the scene to load and an action the next game controller runs once.
    inline static std::string SceneName;
    inline static std::function<void()> SceneStartCB;

    float SaveTimeValue = 0;    // clock ticks since the last autosave
    float SecondTimeValue = 0;  // scaled seconds towards the next tick
    float FreeTimeValue = 0;    // scaled seconds towards the next free-update step
    float ScaleTimeValue = 0;   // unscaled seconds within the current second
    std::vector<ActionList> FreeUpdateList;
    int AddIndex = 0;
    int RunIndex = 0;

    // Successive registrations go to buckets 0, 1, 2, 3, 4, 0, ...; one bucket runs per free-update
    // step (a step once at least 0.02 s of scaled time has passed). Logged and ignored while there
    // is no hub.
    static void AddListener_FreeUpdate(EvtListener action);
    // Removes the action from every bucket.
    static void RemoveListener_FreeUpdate(const EvtListener& action);

    // The masked switch to the scene name: the mask fades in over 0.5 s, the scene "LoadScene"
    // loads, and that one loads name and fades the mask out. startCB (may be empty) waits in
    // SceneStartCB for the next game controller, which runs it through RunSceneStartCB.
    static void LoadScene(const std::string& name, std::function<void()> startCB);
    // Runs SceneStartCB once, if set, and clears it.
    static void RunSceneStartCB();

    // Empties the static lists and the scene-switch state, for test fixtures.
    static void ResetStatics();

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;
};
