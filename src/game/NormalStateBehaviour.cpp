/*
 * Picks where state events go by looking the component up on the animator's object at each call.
 */
#include "game/NormalStateBehaviour.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "game/NormalAnimatorCB.h"

eng::AnimationEventReceiver* NormalStateBehaviour::Receiver(eng::Animator& animator) const {
    return animator.gameObject()->GetComponent<NormalAnimatorCB>();
}
