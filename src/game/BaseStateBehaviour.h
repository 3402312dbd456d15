#pragma once
#include "engine/AnimatorStateBehaviour.h"
#include "game/AnimatorInfo.h"
#include "game/BaseAnimatorInfo.h"

#include <vector>

namespace eng {
class Animator;
class AnimationEventReceiver;
}

// Attached to an animation state: fires EnterName when the state starts, ExitName when it is
// left, and the timed Infos (ascending Time) as the state plays, at most one a frame, through
// the AttackAnimatorCB on the animator's object.
class BaseStateBehaviour : public eng::AnimatorStateBehaviour {
public:
    bool IsLoop = false;  // the timed events fire again in every loop
    int LoopNum = 0;      // whole loops done at the last frame
    BaseAnimatorInfo EnterName;
    BaseAnimatorInfo ExitName;
    std::vector<AnimatorInfo> Infos;
    int InfoIndex = 0;  // next timed event to fire
    eng::Animator* m_Animator = nullptr;

    void OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& info) override;
    void OnStateUpdate(eng::Animator& animator, const eng::AnimatorStateInfo& info) override;
    void OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& info) override;

protected:
    // The callback component that gets the events; null when the object has none.
    virtual eng::AnimationEventReceiver* Receiver(eng::Animator& animator) const;
    // Which component that is, for the log.
    virtual const char* ReceiverName() const { return "AttackAnimatorCB"; }

private:
    void Fire(const BaseAnimatorInfo& info);
    bool FireNext();

    bool reportedMissing_ = false;
};
