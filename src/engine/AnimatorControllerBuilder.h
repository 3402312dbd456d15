#pragma once
#include "engine/AnimatorController.h"
#include "engine/AnimatorStateBehaviour.h"

#include <deque>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace eng {

// Builds an AnimatorController in code, by names:
//
//   eng::AnimatorControllerBuilder b("Boss");
//   b.AddInt("State").AddTrigger("Death");
//   b.AddState("Idle", idleClip);                       // the first state is the default
//   b.AddState("Death", deathClip).AddBehaviour(BaseStateBehaviour{...});
//   b.AddAnyStateTransition("Death").If("Death").Duration(0.1f);
//   b.AddTransition("Attack", "Idle").ExitTime(1.0f).Duration(0.2f);
//   std::shared_ptr<const eng::AnimatorController> controller = b.Build();
//
// References returned by AddState and the transition calls stay valid while the builder lives.
// Build logs every mistake (unknown names, a condition that does not fit its parameter's type)
// and leaves out what it concerns.
class AnimatorControllerBuilder {
public:
    struct Condition {
        std::string parameter;
        AnimatorConditionMode mode = AnimatorConditionMode::If;
        float threshold = 0.0f;
    };
    struct Transition {
        std::string from;  // empty for an any-state transition
        std::string to;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f;
        float duration = 0.0f;
        bool canTransitionToSelf = false;

        Transition& When(std::string parameter, AnimatorConditionMode mode, float threshold = 0.0f);
        Transition& If(std::string parameter) { return When(std::move(parameter), AnimatorConditionMode::If); }
        Transition& IfNot(std::string parameter) { return When(std::move(parameter), AnimatorConditionMode::IfNot); }
        Transition& Equals(std::string parameter, int value) {
            return When(std::move(parameter), AnimatorConditionMode::Equals, static_cast<float>(value));
        }
        Transition& ExitTime(float normalizedTime);
        Transition& Duration(float seconds);
        Transition& CanTransitionToSelf(bool value = true);
    };
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        float speed = 1.0f;
        std::vector<AnimatorBehaviourFactory> behaviours;

        State& Speed(float value);
        // Each animator gets its own copy of the prototype.
        template <class T>
        State& AddBehaviour(T prototype) {
            static_assert(std::is_base_of_v<AnimatorStateBehaviour, T>, "AddBehaviour takes a state behaviour");
            behaviours.push_back([p = std::move(prototype)]() -> std::unique_ptr<AnimatorStateBehaviour> {
                return std::make_unique<T>(p);
            });
            return *this;
        }
    };

    explicit AnimatorControllerBuilder(std::string name);

    AnimatorControllerBuilder& AddFloat(std::string name, float value = 0.0f);
    AnimatorControllerBuilder& AddInt(std::string name, int value = 0);
    AnimatorControllerBuilder& AddBool(std::string name, bool value = false);
    AnimatorControllerBuilder& AddTrigger(std::string name);

    State& AddState(std::string name, std::shared_ptr<const AnimationClip> clip = nullptr);
    AnimatorControllerBuilder& SetDefaultState(std::string name);
    Transition& AddTransition(std::string from, std::string to);
    // Checked from whatever state plays, before that state's own transitions.
    Transition& AddAnyStateTransition(std::string to);

    std::shared_ptr<const AnimatorController> Build() const;

private:
    void AddParameter(std::string name, AnimatorControllerParameterType type, float f, int i);
    bool Resolve(const AnimatorController& c, const Transition& given, AnimatorTransition& out) const;

    std::string name_;
    std::vector<AnimatorControllerParameter> parameters_;
    std::deque<State> states_;
    std::deque<Transition> transitions_;
    std::string defaultState_;
};

}  // namespace eng
