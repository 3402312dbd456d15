#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class AnimationClip;
class AnimatorStateBehaviour;

enum class AnimatorControllerParameterType : std::uint8_t { Float, Int, Bool, Trigger };

// If/IfNot test a bool or trigger; Greater/Less a float or int; Equals/NotEqual an int.
enum class AnimatorConditionMode : std::uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;  // also the default of a bool (0 or 1)
};

struct AnimatorCondition {
    int parameter = -1;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

// Taken when every condition holds and, with an exit time, in the frame the source state's
// normalised time reaches it (an exit time below 1 is reached again in every loop). The blend to
// the destination lasts duration seconds of animator time.
struct AnimatorTransition {
    int destination = -1;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    float duration = 0.0f;
    bool canTransitionToSelf = false;  // any-state transitions only
};

using AnimatorBehaviourFactory = std::function<std::unique_ptr<AnimatorStateBehaviour>()>;

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // null: a pose-less state lasting one second
    float speed = 1.0f;
    std::vector<AnimatorTransition> transitions;
    std::vector<AnimatorBehaviourFactory> behaviours;
    std::vector<int> curveParts;  // for each curve of the clip, its index in parts()
};

// The definition of a state machine, made by AnimatorControllerBuilder and shared read-only by
// every Animator that runs it (each keeps its own parameters, state and behaviours).
class AnimatorController {
public:
    const std::string& name() const { return name_; }
    const std::vector<AnimatorControllerParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& anyStateTransitions() const { return anyState_; }
    int defaultState() const { return defaultState_; }
    // Every part path the clips key, once each.
    const std::vector<std::string>& parts() const { return parts_; }

    // -1 when there is none.
    int FindParameter(std::string_view name) const;
    int FindState(std::string_view name) const;

    // True the first time it is asked for a part, so a path missing in every copy of a model is
    // logged once.
    bool FirstMissingReport(int part) const;

private:
    friend class AnimatorControllerBuilder;
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Index = std::unordered_map<std::string, int, Hash, std::equal_to<>>;

    std::string name_;
    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> anyState_;
    std::vector<std::string> parts_;
    Index parameterIndex_;
    Index stateIndex_;
    int defaultState_ = -1;
    mutable std::vector<bool> missingReported_;
};

}  // namespace eng
