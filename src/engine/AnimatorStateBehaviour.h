#pragma once
#include "engine/AnimatorStateInfo.h"

namespace eng {

class Animator;

// Logic attached to a state of a controller. The controller holds a prototype; every animator
// running the controller gets its own copy, so fields may hold per-animator state. Enter comes
// in the frame the state starts (also when a blend into it starts), Update in each later frame
// while it plays, Exit when it has been left (at the end of a blend out of it).
class AnimatorStateBehaviour {
public:
    AnimatorStateBehaviour() = default;
    AnimatorStateBehaviour(const AnimatorStateBehaviour&) = default;
    AnimatorStateBehaviour& operator=(const AnimatorStateBehaviour&) = default;
    virtual ~AnimatorStateBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*info*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*info*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*info*/) {}
};

}  // namespace eng
