/*
 * Moves a pickup from side to side and plays its taking: contact marks it taken, turns the
 * collider off, then shrinks it until Hide deactivates the object.
 */
#include "run/Item.h"

#include "core/GameExtension.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Tweens.h"
#include "present/AudioControl.h"

void Item::Start() {
    if (!IsMove) return;
    GameExtension::SetX(transform(), MoveX);
    eng::DOMoveX(transform(), -MoveX, MoveTime).SetDelay(Delayed).SetEase(eng::Ease::Linear).SetLoops(-1, eng::LoopType::Yoyo);
}

void Item::Hide() {
    TriggerItem::Hide();
    gameObject()->SetActive(false);
}

void Item::OnRunnerEnter(eng::Collider* other) {
    TriggerItem::OnRunnerEnter(other);
    if (taken_) return;
    taken_ = true;
    TriggerItem::Hide();  // collider off before the shrink, so it is taken once
    // Ends the endless sweep. It has to come before DOScale, which starts a new tween on the same
    // transform.
    eng::Tweens::Kill(transform());
    if (AudioControl* audio = AudioControl::Inst()) audio->ShowSFX("加门");
    eng::DOScale(transform(), 0.0f, TakeSeconds).SetEase(eng::Ease::InBack).OnComplete([this] { Hide(); });
}
