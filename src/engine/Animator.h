#pragma once
#include "engine/AnimatorController.h"
#include "engine/AnimatorCulling.h"
#include "engine/AnimatorPose.h"
#include "engine/AnimatorStateBehaviour.h"
#include "engine/AnimatorStateInfo.h"
#include "engine/Component.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class AnimatorCullingMode : std::uint8_t {
    AlwaysAnimate,
    // While no renderer of the object or below it is seen by a camera nothing runs: time, events,
    // transitions, state behaviours and the pose all wait where they are. The renderers are
    // those found with the parts (see Rebind).
    CullCompletely,
};

// Runs a shared AnimatorController on this object: its own parameters, current state, blend and
// state behaviours. Steps in Update by scaled time times speed (nothing moves at time scale 0),
// then writes the pose of the parts below the object. Clip events go to the enabled
// AnimationEventReceiver components of this object.
class Animator : public Component {
public:
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;
    // Off: disabling puts the default state and parameter values back, so the animator starts
    // afresh. On: it goes on where it stopped.
    bool keepAnimatorStateOnDisable = false;

    Animator() = default;
    // A copy runs the same controller from its start.
    Animator(const Animator& other);
    ~Animator() override;

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
    // Starts the controller from its default state (taken at the next step if set during one).
    void set_runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller);

    float speed() const { return speed_; }
    // Negative or non-finite speeds are taken as 0.
    void set_speed(float value);

    // Unknown names, and values of the wrong type, are logged once per name and ignored.
    void SetFloat(std::string_view name, float value);
    void SetInteger(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    // Stays set until a transition that tests it is taken, or ResetTrigger.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    int GetInteger(std::string_view name) const;
    bool GetBool(std::string_view name) const;  // also reads whether a trigger is set

    // Switches to the state at the next step, at normalised time t, without a blend.
    void Play(std::string_view state, float normalizedTime = 0.0f);

    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    // The state being blended into; index -1 when there is no blend.
    AnimatorStateInfo GetNextAnimatorStateInfo() const;
    bool IsInTransition() const { return next_.state >= 0; }
    // Whether the last step was skipped because the object was not seen.
    bool isCulled() const { return culled_; }

    // Finds the parts and renderers again at the next step (after a model under the object was
    // replaced or a renderer added).
    void Rebind() { pose_.Unbind(); }

    // The first behaviour of type T on any state (this animator's own copy), or null.
    template <class T>
    T* GetBehaviour() const {
        for (const auto& list : behaviours_) {
            for (const auto& b : list) {
                if (auto* t = dynamic_cast<T*>(b.get())) return t;
            }
        }
        return nullptr;
    }

protected:
    void OnDisable() override;
    void Update() override;

private:
    struct Value {
        float f = 0.0f;
        int i = 0;
    };
    struct Playback {
        int state = -1;
        float time = 0.0f;      // normalised
        float previous = 0.0f;  // normalised time before this frame's advance
        bool fresh = true;      // not advanced since entered: its first advance includes its start
    };

    void Step(float dt);
    void Reset();
    void ApplyController();
    // The value of the parameter if its type is one of types; otherwise logged once as what.
    Value* Param(std::string_view name, std::initializer_list<AnimatorControllerParameterType> types, const char* what);
    const Value* Param(std::string_view name, std::initializer_list<AnimatorControllerParameterType> types,
                       const char* what) const;
    void Warn(std::string_view name, const char* what) const;

    const AnimatorState& StateOf(const Playback& p) const;
    AnimatorStateInfo Info(const Playback& p) const;
    float Length(const AnimatorState& s) const;
    void Enter(Playback& p, int state, float time);
    void Exit(Playback& p);
    void UpdateBehaviours(const Playback& p);
    void Advance(Playback& p, float dt);
    void FireEvents(const AnimationClip& clip, const Playback& p);
    void SendEvent(const std::string& function, const std::string& argument);
    const AnimatorTransition* FindTransition() const;
    bool Holds(const AnimatorTransition& t) const;
    bool ExitTimeReached(const AnimatorTransition& t) const;
    void Take(const AnimatorTransition& t);

    std::shared_ptr<const AnimatorController> controller_;
    std::shared_ptr<const AnimatorController> pendingController_;
    bool controllerPending_ = false;
    std::vector<Value> values_;
    std::vector<std::vector<std::unique_ptr<AnimatorStateBehaviour>>> behaviours_;  // per state
    Playback current_, next_;
    float blendElapsed_ = 0.0f, blendDuration_ = 0.0f;
    int playState_ = -1;
    float playTime_ = 0.0f;
    AnimatorPose pose_;
    AnimatorCulling* culling_ = nullptr;
    std::vector<AnimatorCulling::Watched> renderers_;  // found when the parts are
    struct Warned {
        const char* what;
        std::string name;
    };
    mutable std::vector<Warned> warned_;
    float speed_ = 1.0f;
    bool stepping_ = false;
    bool resetPending_ = false;  // disabled during a step: reset once it is over
    bool culled_ = false;
};

}  // namespace eng
