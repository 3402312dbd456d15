/*
 * Collects parameters, states and transitions by name, then turns them into a controller that
 * links them by index. The adding calls only record what they are given, with speeds and times
 * clamped; names are checked in Build, so a transition may be added before the states it names.
 * Build fills in parameters and states first, because Resolve looks names up in the partly built
 * controller. Build leaves the builder unchanged, so calling it again gives a separate controller.
 */
#include "engine/AnimatorControllerBuilder.h"

#include "engine/AnimationClip.h"
#include "engine/Log.h"

#include <cmath>

namespace eng {
namespace {

using Type = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

bool Fits(Mode mode, Type type) {
    switch (mode) {
        case Mode::If:
        case Mode::IfNot: return type == Type::Bool || type == Type::Trigger;
        case Mode::Greater:
        case Mode::Less: return type == Type::Float || type == Type::Int;
        case Mode::Equals:
        case Mode::NotEqual: return type == Type::Int;
    }
    // Reached only by a value outside the enumerators, which fits no type.
    return false;
}

// NaN, infinities and negatives all become 0; the isfinite test is what stops positive infinity,
// which would pass v > 0.
float NonNegative(float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; }

}  // namespace

AnimatorControllerBuilder::Transition& AnimatorControllerBuilder::Transition::When(std::string parameter, Mode mode,
                                                                                  float threshold) {
    conditions.push_back({std::move(parameter), mode, threshold});
    return *this;
}

AnimatorControllerBuilder::Transition& AnimatorControllerBuilder::Transition::ExitTime(float normalizedTime) {
    hasExitTime = true;
    // A value clamped to 0 still counts as an exit time, since the flag is set regardless.
    exitTime = NonNegative(normalizedTime);
    return *this;
}

AnimatorControllerBuilder::Transition& AnimatorControllerBuilder::Transition::Duration(float seconds) {
    duration = NonNegative(seconds);
    return *this;
}

AnimatorControllerBuilder::Transition& AnimatorControllerBuilder::Transition::CanTransitionToSelf(bool value) {
    canTransitionToSelf = value;
    return *this;
}

AnimatorControllerBuilder::State& AnimatorControllerBuilder::State::Speed(float value) {
    speed = NonNegative(value);
    return *this;
}

AnimatorControllerBuilder::AnimatorControllerBuilder(std::string name) : name_(std::move(name)) {}

void AnimatorControllerBuilder::AddParameter(std::string name, Type type, float f, int i) {
    parameters_.push_back({std::move(name), type, f, i});
}

AnimatorControllerBuilder& AnimatorControllerBuilder::AddFloat(std::string name, float value) {
    AddParameter(std::move(name), Type::Float, value, 0);
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::AddInt(std::string name, int value) {
    AddParameter(std::move(name), Type::Int, 0.0f, value);
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::AddBool(std::string name, bool value) {
    AddParameter(std::move(name), Type::Bool, 0.0f, value ? 1 : 0);
    return *this;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::AddTrigger(std::string name) {
    AddParameter(std::move(name), Type::Trigger, 0.0f, 0);
    return *this;
}

AnimatorControllerBuilder::State& AnimatorControllerBuilder::AddState(std::string name,
                                                                      std::shared_ptr<const AnimationClip> clip) {
    states_.push_back({std::move(name), std::move(clip), 1.0f, {}});
    // A deque does not move its elements on push_back, so references handed out earlier stay
    // valid; a vector would break them when it grew.
    return states_.back();
}

AnimatorControllerBuilder& AnimatorControllerBuilder::SetDefaultState(std::string name) {
    defaultState_ = std::move(name);
    return *this;
}

AnimatorControllerBuilder::Transition& AnimatorControllerBuilder::AddTransition(std::string from, std::string to) {
    transitions_.push_back({});
    transitions_.back().from = std::move(from);
    transitions_.back().to = std::move(to);
    return transitions_.back();
}

AnimatorControllerBuilder::Transition& AnimatorControllerBuilder::AddAnyStateTransition(std::string to) {
    // The empty source name is the mark Build reads as "any state", so AddTransition with an empty
    // from does the same.
    return AddTransition({}, std::move(to));
}

// Fills out with indices looked up in c, which must already hold all its parameters and states.
// One bad condition rejects the whole transition, since dropping just that condition would let it
// be taken more easily. On false, out may be partly filled and has to be discarded.
bool AnimatorControllerBuilder::Resolve(const AnimatorController& c, const Transition& given,
                                        AnimatorTransition& out) const {
    const std::string label = fmt::format("{} -> {}", given.from.empty() ? "any state" : given.from, given.to);
    out.destination = c.FindState(given.to);
    if (out.destination < 0) {
        Log::Error("Animator controller '{}': transition {} leads to no state", name_, label);
        return false;
    }
    for (const Condition& cond : given.conditions) {
        const int p = c.FindParameter(cond.parameter);
        if (p < 0) {
            Log::Error("Animator controller '{}': transition {} tests unknown parameter '{}'", name_, label,
                       cond.parameter);
            return false;
        }
        if (!Fits(cond.mode, c.parameters_[static_cast<std::size_t>(p)].type)) {
            Log::Error("Animator controller '{}': transition {} tests '{}' in a way its type does not allow", name_,
                       label, cond.parameter);
            return false;
        }
        out.conditions.push_back({p, cond.mode, cond.threshold});
    }
    out.hasExitTime = given.hasExitTime;
    out.exitTime = given.exitTime;
    out.duration = given.duration;
    out.canTransitionToSelf = given.canTransitionToSelf;
    return true;
}

std::shared_ptr<const AnimatorController> AnimatorControllerBuilder::Build() const {
    auto c = std::make_shared<AnimatorController>();
    c->name_ = name_;
    for (const auto& p : parameters_) {
        // The size before the push is the index the new parameter gets. For a known name emplace
        // changes nothing, so map and vector stay in step: A, B, A gives A = 0 and B = 1, and the
        // third is skipped.
        if (!c->parameterIndex_.emplace(p.name, static_cast<int>(c->parameters_.size())).second) {
            Log::Error("Animator controller '{}': parameter '{}' declared twice; the first counts", name_, p.name);
            continue;
        }
        c->parameters_.push_back(p);
    }
    // Shared by all states of this build, so clips that key the same path use one part.
    AnimatorController::Index partIndex;
    for (const State& given : states_) {
        // A repeated state is skipped before its clip is read, so it adds no parts; transitions
        // using the name go to the first one.
        if (!c->stateIndex_.emplace(given.name, static_cast<int>(c->states_.size())).second) {
            Log::Error("Animator controller '{}': state '{}' declared twice; the first counts", name_, given.name);
            continue;
        }
        AnimatorState s;
        s.name = given.name;
        s.clip = given.clip;
        s.speed = given.speed;
        s.behaviours = given.behaviours;
        if (s.clip) {
            for (const auto& curve : s.clip->curves()) {
                // For a known path, it points to the existing entry, so it->second is right either
                // way. One index is pushed per curve, in curve order: clips keying a, b and then
                // b, c give parts a, b, c with curveParts {0, 1} and {1, 2}.
                auto [it, added] = partIndex.emplace(curve.path, static_cast<int>(c->parts_.size()));
                if (added) c->parts_.push_back(curve.path);
                s.curveParts.push_back(it->second);
            }
        }
        c->states_.push_back(std::move(s));
    }
    // Has to follow the state loop, when parts_ is complete: FirstMissingReport returns false for
    // an index beyond this list.
    c->missingReported_.assign(c->parts_.size(), false);
    if (c->states_.empty()) Log::Error("Animator controller '{}' has no state", name_);
    // The fallback that stays in place when the named default state is not found.
    c->defaultState_ = c->states_.empty() ? -1 : 0;
    if (!defaultState_.empty()) {
        const int d = c->FindState(defaultState_);
        if (d < 0) {
            Log::Error("Animator controller '{}': default state '{}' does not exist", name_, defaultState_);
        } else {
            c->defaultState_ = d;
        }
    }
    // Runs after all states are in, so a transition can lead to a state declared later. Each list
    // keeps the order in which its transitions were added.
    for (const Transition& given : transitions_) {
        AnimatorTransition t;
        if (!Resolve(*c, given, t)) continue;
        if (given.from.empty()) {
            c->anyState_.push_back(std::move(t));
            continue;
        }
        const int from = c->FindState(given.from);
        if (from < 0) {
            Log::Error("Animator controller '{}': transition {} -> {} starts at no state", name_, given.from, given.to);
            continue;
        }
        c->states_[static_cast<std::size_t>(from)].transitions.push_back(std::move(t));
    }
    return c;
}

}  // namespace eng
