#include "game/BaseStateBehaviour.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/AttackAnimatorCB.h"

#include <cmath>

void BaseStateBehaviour::OnStateEnter(eng::Animator& animator, const eng::AnimatorStateInfo& /*info*/) {
    m_Animator = &animator;
    Fire(EnterName);
    InfoIndex = 0;
    // Counted from this entry: a count left from the last one would make the first frame look
    // like the end of a loop and fire its events twice.
    LoopNum = 0;
}

void BaseStateBehaviour::OnStateUpdate(eng::Animator& /*animator*/, const eng::AnimatorStateInfo& info) {
    const float t = std::isfinite(info.normalizedTime) && info.normalizedTime > 0.0f ? info.normalizedTime : 0.0f;
    const float whole = std::floor(t);
    float inLoop = t - whole;
    if (IsLoop) {
        if (static_cast<int>(whole) != LoopNum) {
            // A loop ended: events of it still waiting fire first, one a frame, so none is lost
            // when the last ones fall into the same frames as the wrap.
            if (FireNext()) return;
            LoopNum = static_cast<int>(whole);
            InfoIndex = 0;
        }
    } else if (whole >= 1.0f) {
        // Played through once: what is left (events up to the very end) is due, and nothing again.
        inLoop = 1.0f;
    }
    if (InfoIndex >= 0 && InfoIndex < static_cast<int>(Infos.size()) &&
        Infos[static_cast<std::size_t>(InfoIndex)].Time <= inLoop) {
        FireNext();
    }
}

void BaseStateBehaviour::OnStateExit(eng::Animator& /*animator*/, const eng::AnimatorStateInfo& /*info*/) {
    Fire(ExitName);
}

bool BaseStateBehaviour::FireNext() {
    if (InfoIndex < 0 || InfoIndex >= static_cast<int>(Infos.size())) return false;
    const AnimatorInfo& next = Infos[static_cast<std::size_t>(InfoIndex)];
    ++InfoIndex;
    Fire(next);
    return true;
}

eng::AnimationEventReceiver* BaseStateBehaviour::Receiver(eng::Animator& animator) const {
    return animator.gameObject()->GetComponent<AttackAnimatorCB>();
}

void BaseStateBehaviour::Fire(const BaseAnimatorInfo& info) {
    if (info.EvtName == AttackAnimatorType::Null || !m_Animator) return;
    eng::AnimationEventReceiver* receiver = Receiver(*m_Animator);
    if (!receiver) {
        if (!reportedMissing_) {
            reportedMissing_ = true;
            eng::Log::Warning("State event {} on '{}' has no {} to call", AttackAnimatorTypeName(info.EvtName),
                              m_Animator->gameObject()->name(), ReceiverName());
        }
        return;
    }
    // Copied: the operation may change this behaviour's lists.
    const std::string key = info.Key;
    receiver->OnAnimationEvent(AttackAnimatorTypeName(info.EvtName), key);
}
