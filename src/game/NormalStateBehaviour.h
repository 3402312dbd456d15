#pragma once
#include "game/BaseStateBehaviour.h"

// The state events of BaseStateBehaviour, for objects that are not characters: they go to the
// NormalAnimatorCB on the animator's object.
class NormalStateBehaviour : public BaseStateBehaviour {
protected:
    eng::AnimationEventReceiver* Receiver(eng::Animator& animator) const override;
    const char* ReceiverName() const override { return "NormalAnimatorCB"; }
};
