/*
 * Plays an AnimatorController's states on an object. Update computes the scaled time, binds the
 * pose when needed, applies culling and calls Step, which enters or advances states, then finishes
 * a blend or looks for a transition, and writes the pose last. Parameter setters and Play only
 * store values for a step to read. Clip events and state behaviours call out during a step, so a
 * controller change or a disable reset arriving then is held back until Step has returned.
 */
#include "engine/Animator.h"

#include "engine/AnimationClip.h"
#include "engine/AnimationEventReceiver.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// A frame that spans more loops than this fires each clip event this many times, not once a loop.
constexpr int kMaxLoopsPerFrame = 2;

// Turns negative, infinite and NaN input into 0.
float Clean(float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; }

}  // namespace

// Copies the settings and shares the controller, but not the playback: the copy gets behaviours of
// its own, default parameter values and no current state, so it begins in the default state.
Animator::Animator(const Animator& other)
    : Component(other),
      cullingMode(other.cullingMode),
      keepAnimatorStateOnDisable(other.keepAnimatorStateOnDisable),
      controller_(other.controller_),
      speed_(other.speed_) {
    ApplyController();
}

Animator::~Animator() = default;

// A step holds references into the controller and its behaviours. A change requested from one of
// its callbacks is therefore parked, the last request winning, and Update applies it once the step
// is over.
void Animator::set_runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    if (stepping_) {
        pendingController_ = std::move(controller);
        controllerPending_ = true;
        return;
    }
    controller_ = std::move(controller);
    ApplyController();
}

// Rebuilds everything derived from the controller. behaviours_ gets one list per state, so a state
// index is valid in both. Unbinding the pose makes Update bind it and collect the renderers again,
// and clearing warned_ lets old warnings be logged once more.
void Animator::ApplyController() {
    behaviours_.clear();
    warned_.clear();
    pose_.Unbind();
    if (controller_) {
        behaviours_.resize(controller_->states().size());
        for (std::size_t s = 0; s < behaviours_.size(); ++s) {
            for (const auto& make : controller_->states()[s].behaviours) behaviours_[s].push_back(make());
        }
    }
    Reset();
}

// Returns the parameters to their defaults and drops the playback, any blend and a waiting Play
// request. Behaviours get no OnStateExit for the states dropped here.
void Animator::Reset() {
    values_.clear();
    if (controller_) {
        for (const auto& p : controller_->parameters()) values_.push_back({p.defaultFloat, p.defaultInt});
    }
    current_ = next_ = Playback{};
    blendElapsed_ = blendDuration_ = 0.0f;
    playState_ = -1;
}

void Animator::set_speed(float value) { speed_ = Clean(value); }

// Logs each pair of name and problem once until a controller is applied again.
void Animator::Warn(std::string_view name, const char* what) const {
    // Compared in place: a name told again every frame must not allocate every frame.
    const auto same = [&](const Warned& w) { return w.name == name && std::string_view(w.what) == what; };
    if (std::find_if(warned_.begin(), warned_.end(), same) != warned_.end()) return;
    warned_.push_back({what, std::string(name)});
    Log::Warning("Animator on '{}' (controller '{}'): {} '{}'", gameObject() ? gameObject()->name() : std::string(),
                 controller_ ? controller_->name() : std::string("none"), what, name);
}

// Returns null after a warning when the parameter is missing or of a type not listed, so setters
// do nothing and getters return 0 or false. values_ runs parallel to the controller's parameters,
// hence the shared index.
const Animator::Value* Animator::Param(std::string_view name, std::initializer_list<Type> types,
                                      const char* what) const {
    const int i = controller_ ? controller_->FindParameter(name) : -1;
    if (i < 0) {
        Warn(name, "no parameter");
        return nullptr;
    }
    const Type actual = controller_->parameters()[static_cast<std::size_t>(i)].type;
    if (std::find(types.begin(), types.end(), actual) == types.end()) {
        Warn(name, what);
        return nullptr;
    }
    return &values_[static_cast<std::size_t>(i)];
}

Animator::Value* Animator::Param(std::string_view name, std::initializer_list<Type> types, const char* what) {
    // Casting const away is sound here, as this overload runs on a non-const Animator.
    return const_cast<Value*>(static_cast<const Animator*>(this)->Param(name, types, what));
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Value* v = Param(name, {Type::Float}, "not a float parameter")) v->f = value;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Value* v = Param(name, {Type::Int}, "not an int parameter")) v->i = value;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Value* v = Param(name, {Type::Bool}, "not a bool parameter")) v->i = value ? 1 : 0;
}

void Animator::SetTrigger(std::string_view name) {
    if (Value* v = Param(name, {Type::Trigger}, "not a trigger")) v->i = 1;
}

void Animator::ResetTrigger(std::string_view name) {
    if (Value* v = Param(name, {Type::Trigger}, "not a trigger")) v->i = 0;
}

float Animator::GetFloat(std::string_view name) const {
    const Value* v = Param(name, {Type::Float}, "not a float parameter");
    return v ? v->f : 0.0f;
}

int Animator::GetInteger(std::string_view name) const {
    const Value* v = Param(name, {Type::Int}, "not an int parameter");
    return v ? v->i : 0;
}

bool Animator::GetBool(std::string_view name) const {
    // A trigger reads as whether it is set.
    const Value* v = Param(name, {Type::Bool, Type::Trigger}, "not a bool parameter or trigger");
    return v && v->i != 0;
}

// Only records the request; the state queries report the old state until Step carries it out.
// While the time step is 0 or the object is culled, the request waits.
void Animator::Play(std::string_view state, float normalizedTime) {
    const int s = controller_ ? controller_->FindState(state) : -1;
    if (s < 0) {
        Warn(state, "no state");
        return;
    }
    playState_ = s;
    playTime_ = Clean(normalizedTime);
}

const AnimatorState& Animator::StateOf(const Playback& p) const {
    return controller_->states()[static_cast<std::size_t>(p.state)];
}

// A 2 s clip at state speed 2 lasts 1 s. A state without a clip counts as 1 s, and speed 0 gives
// the plain clip length instead of a division by zero. The animator's own speed is not included.
float Animator::Length(const AnimatorState& s) const {
    const float clip = s.clip ? s.clip->length() : 1.0f;
    return s.speed > 0.0f ? clip / s.speed : clip;
}

AnimatorStateInfo Animator::Info(const Playback& p) const {
    AnimatorStateInfo info;
    if (!controller_ || p.state < 0) return info;
    const AnimatorState& s = StateOf(p);
    info.name = s.name;
    info.index = p.state;
    info.normalizedTime = p.time;
    info.length = Length(s);
    info.speed = s.speed;
    info.loop = s.clip && s.clip->isLooping();
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    if (current_.state >= 0 || !controller_) return Info(current_);
    Playback start;  // not stepped yet: the state it will start in
    start.state = controller_->defaultState();
    return Info(start);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo() const { return Info(next_); }

void Animator::OnDisable() {
    if (keepAnimatorStateOnDisable) return;
    // Resetting in the middle of a step would clear the playback and parameter values that Step is
    // still using.
    if (stepping_) {
        resetPending_ = true;
    } else {
        Reset();
    }
}

void Animator::Update() {
    const float dt = Time::deltaTime() * speed_;
    // The negated test also stops a NaN step. At time scale 0 or speed 0 nothing moves: no events,
    // no transitions and no pose writes.
    if (!(dt > 0.0f) || !controller_ || controller_->states().empty()) return;
    if (!pose_.bound()) {
        pose_.Bind(*controller_, *transform());
        renderers_.clear();
        AnimatorCulling::Collect(*gameObject(), renderers_);
    }
    culled_ = false;
    if (cullingMode == AnimatorCullingMode::CullCompletely) {
        if (!culling_) culling_ = &Engine::Get().Service<AnimatorCulling>();
        // A culled animator is frozen, not just hidden: its time stands still, so neither events
        // nor transitions are caught up later.
        culled_ = !culling_->AnyVisible(renderers_);
        if (culled_) return;
    }
    stepping_ = true;
    Step(dt);
    stepping_ = false;
    if (resetPending_) {
        resetPending_ = false;
        Reset();
    }
    if (controllerPending_) {
        controllerPending_ = false;
        controller_ = std::move(pendingController_);
        ApplyController();
    }
}

// Does one frame in a fixed order: enter or advance, then blend or transition, then pose. A state
// entered in the first part does not advance in that step, so its start time is what gets posed,
// though a transition may already leave it.
void Animator::Step(float dt) {
    bool entered = true;
    if (playState_ >= 0) {
        // During a blend both states have been entered, so both are exited, the incoming one
        // first, before the requested state is entered.
        Exit(next_);
        next_ = Playback{};
        Exit(current_);
        Enter(current_, playState_, playTime_);
        playState_ = -1;
    } else if (current_.state < 0) {
        Enter(current_, controller_->defaultState(), 0.0f);
    } else {
        entered = false;
        Advance(current_, dt);
        if (next_.state >= 0) Advance(next_, dt);
        // A state blending into itself has one set of behaviours, entered again by the new pass:
        // only that pass's time reaches them.
        if (next_.state != current_.state) UpdateBehaviours(current_);
        if (next_.state >= 0) UpdateBehaviours(next_);
    }

    Playback left;
    // No transition is looked for while a blend runs or on the step that ends it, so only Play
    // cuts a blend short. With a duration of 0.25 and steps of 0.1 the elapsed time reads 0.1,
    // 0.2, 0.3, and the third step completes the blend.
    if (next_.state >= 0) {
        if (!entered) blendElapsed_ += dt;
        if (blendElapsed_ >= blendDuration_) {
            // Keeps the outgoing playback for the final pose below, since current_ is about to be
            // overwritten.
            left = current_;
            Exit(current_);
            current_ = next_;
            next_ = Playback{};
        }
    } else if (const AnimatorTransition* t = FindTransition()) {
        Take(*t);
    }

    if (current_.state < 0) return;
    if (next_.state >= 0) {
        // The weight is 0 on the step that takes the transition and stays below 1 after it, as a
        // finished blend was handled above. Take starts a blend only after ruling out a duration
        // of 0 or less, which protects the division.
        pose_.Blend(StateOf(current_), current_.time, StateOf(next_), next_.time, blendElapsed_ / blendDuration_);
    } else if (left.state >= 0) {
        // The blend's last frame: what only the state left keyed arrives at its resting pose.
        pose_.Blend(StateOf(left), left.time, StateOf(current_), current_.time, 1.0f);
    } else {
        pose_.Write(StateOf(current_), current_.time);
    }
}

// Fills the slot before telling the behaviours, so the state queries already show the new state
// inside OnStateEnter. The fresh mark lets the first advance include events lying exactly at the
// start time.
void Animator::Enter(Playback& p, int state, float time) {
    p = Playback{state, time, time, true};
    const AnimatorStateInfo info = Info(p);
    const auto& list = behaviours_[static_cast<std::size_t>(state)];
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->OnStateEnter(*this, info);
}

// Does nothing for an empty slot and leaves a used one as it is; callers clear or overwrite it.
void Animator::Exit(Playback& p) {
    if (p.state < 0) return;
    const AnimatorStateInfo info = Info(p);
    const auto& list = behaviours_[static_cast<std::size_t>(p.state)];
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->OnStateExit(*this, info);
}

void Animator::UpdateBehaviours(const Playback& p) {
    const auto& list = behaviours_[static_cast<std::size_t>(p.state)];
    if (list.empty()) return;
    const AnimatorStateInfo info = Info(p);
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->OnStateUpdate(*this, info);
}

void Animator::Advance(Playback& p, float dt) {
    const AnimatorState& s = StateOf(p);
    const float length = s.clip ? s.clip->length() : 1.0f;
    p.previous = p.time;
    // Speeds or lengths at the edge of a float would overflow: the state then holds where it is.
    if (const float next = p.time + dt * s.speed / length; std::isfinite(next)) p.time = next;
    if (s.clip && !s.clip->events().empty()) FireEvents(*s.clip, p);
    p.fresh = false;
}

void Animator::FireEvents(const AnimationClip& clip, const Playback& p) {
    // Events in (previous, time]; the first advance after entering also takes its start.
    const auto due = [&p](float at, float from, float to) { return (p.fresh ? at >= from : at > from) && at <= to; };
    const auto& events = clip.events();
    if (!clip.isLooping()) {
        // Capping both ends at 1 makes the end event fire once: going from 0.9 to 1.2 covers (0.9,
        // 1], and the next advance covers the empty (1, 1].
        const float from = std::min(p.previous, 1.0f), to = std::min(p.time, 1.0f);
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (due(events[i].time, from, to)) SendEvent(events[i].functionName, events[i].stringParameter);
        }
        return;
    }
    // Counted in floats: a time past the range of an integer type must not overflow one.
    const float last = std::floor(p.time);
    // Counts the loop boundaries crossed. From 0.8 to 1.3, last is 1 and begun is 1, so loops 0
    // and 1 are searched: an event at 0.9 is due in the first and one at 0.2, seen as 1.2, in the
    // second.
    const float begun = last - std::floor(p.previous);
    const int loops = begun < static_cast<float>(kMaxLoopsPerFrame) ? static_cast<int>(begun) + 1 : kMaxLoopsPerFrame;
    // Runs from the oldest loop to the newest so that events go out in time order.
    for (int k = loops - 1; k >= 0; --k) {
        const float loop = last - static_cast<float>(k);
        for (std::size_t i = 0; i < events.size(); ++i) {
            if (due(loop + events[i].time, p.previous, p.time)) {
                SendEvent(events[i].functionName, events[i].stringParameter);
            }
        }
    }
}

void Animator::SendEvent(const std::string& function, const std::string& argument) {
    bool handled = false;
    // By index: a receiver may add components.
    const auto& components = gameObject()->components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        auto* receiver = dynamic_cast<AnimationEventReceiver*>(c);
        if (!receiver || !c->isActiveAndEnabled()) continue;
        // The call stands left of || on purpose: swapped, the receivers after the first one that
        // handled the event would be skipped.
        handled = receiver->OnAnimationEvent(function, argument) || handled;
    }
    if (!handled) Warn(function, "no receiver for the clip event");
}

// All conditions must hold, so an empty list is always satisfied. Bools and triggers live in the
// integer field, which is what If and IfNot read.
bool Animator::Holds(const AnimatorTransition& t) const {
    for (const AnimatorCondition& c : t.conditions) {
        const Value& v = values_[static_cast<std::size_t>(c.parameter)];
        const bool isFloat = controller_->parameters()[static_cast<std::size_t>(c.parameter)].type == Type::Float;
        const float number = isFloat ? v.f : static_cast<float>(v.i);
        // Thresholds are stored as floats; rounding gives the whole number that Equals and
        // NotEqual compare with.
        const int whole = static_cast<int>(std::lround(c.threshold));
        bool ok = false;
        switch (c.mode) {
            case Mode::If: ok = v.i != 0; break;
            case Mode::IfNot: ok = v.i == 0; break;
            case Mode::Greater: ok = number > c.threshold; break;
            case Mode::Less: ok = number < c.threshold; break;
            case Mode::Equals: ok = v.i == whole; break;
            case Mode::NotEqual: ok = v.i != whole; break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorTransition& t) const {
    if (!t.hasExitTime) return true;
    const float e = t.exitTime;
    // From 1 up the exit time is measured against the total time, so once reached it stays reached
    // for as long as the state plays on.
    if (e >= 1.0f) return current_.time >= e;
    // Below 1 the exit time comes round in every loop: reached when this frame passed e + k.
    const float k = std::floor(current_.time - e);
    return k >= 0.0f && e + k > current_.previous;
}

// The first match wins: any-state transitions come before the current state's own, each in list
// order.
const AnimatorTransition* Animator::FindTransition() const {
    for (const AnimatorTransition& t : controller_->anyStateTransitions()) {
        if (t.destination == current_.state && !t.canTransitionToSelf) continue;
        if (Holds(t) && ExitTimeReached(t)) return &t;
    }
    for (const AnimatorTransition& t : StateOf(current_).transitions) {
        if (Holds(t) && ExitTimeReached(t)) return &t;
    }
    return nullptr;
}

// Clears only the triggers this transition tests; others stay set for later. This happens before
// Enter, so a trigger set by an OnStateEnter callback is not wiped.
void Animator::Take(const AnimatorTransition& t) {
    for (const AnimatorCondition& c : t.conditions) {
        if (controller_->parameters()[static_cast<std::size_t>(c.parameter)].type == Type::Trigger) {
            values_[static_cast<std::size_t>(c.parameter)].i = 0;
        }
    }
    // Without a duration the states swap at once. Otherwise the old state keeps playing in
    // current_ beside next_, and its OnStateExit comes when the blend ends or Play interrupts it.
    if (t.duration <= 0.0f) {
        Exit(current_);
        Enter(current_, t.destination, 0.0f);
        return;
    }
    Enter(next_, t.destination, 0.0f);
    blendElapsed_ = 0.0f;
    blendDuration_ = t.duration;
}

}  // namespace eng
