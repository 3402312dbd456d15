/*
 * Keeps a component's enable callbacks, its place in the engine's live list and its routines in
 * step with its enabled flag and its object's active state. SyncLiveState compares the wanted
 * state with liveState_ and acts only on a difference, so repeated calls are harmless.
 */
#include "engine/Component.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"

namespace eng {

Component::Component(const Component& other) : Object(other), enabled_(other.enabled_) {}

Component::~Component() {
    Engine* engine = Engine::Current();
    // The engine holds raw pointers to this component, so they are withdrawn here; without a
    // current engine there is nothing to withdraw from.
    if (!engine) return;
    if (!routines_.empty()) engine->routines().StopAll(this);
    if (liveSlot_ >= 0) engine->RemoveLive(this);
    engine->CancelStart(this);
}

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

void Component::set_enabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    SyncLiveState();
}

void Component::SyncLiveState() {
    if (!gameObject_) return;
    const bool active = gameObject_->activeInHierarchy() && !dying_;
    const bool want = awoken_ && enabled_ && active;
    Engine& engine = Engine::Get();
    if (want && !liveState_) {
        liveState_ = true;
        engine.AddLive(this);
        OnEnable();
    } else if (!want && liveState_) {
        liveState_ = false;
        engine.RemoveLive(this);
        StopAllRoutines();
        OnDisable();
    }
    // StartRoutine tests the object but not enabled_, so a disabled component can hold routines
    // the branch above did not stop.
    if (!active && !routines_.empty()) StopAllRoutines();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!gameObject_ || !gameObject_->activeInHierarchy() || dying_) {
        Log::Warning("routine not started: object '{}' is inactive",
                     gameObject_ ? gameObject_->name() : std::string("?"));
        return 0;
    }
    return Engine::Get().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { Engine::Get().routines().Stop(this, id); }

void Component::StopAllRoutines() {
    if (!routines_.empty()) Engine::Get().routines().StopAll(this);
}

}  // namespace eng
