/*
 * Points the tutorial overlay at a target and finishes the step when the target is tapped or the
 * chosen event fires. Start finds the target and gives the panel its tap and per-frame callbacks;
 * End withdraws them and then calls OnComplete. Those callbacks hold this, so End must run before
 * a started step is destroyed: the destructor removes only the event listener.
 */
#include "tutorial/ClickTutorial.h"

#include "core/EvtDispatcher.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "tutorial/TutorialPanel.h"

ClickTutorial::ClickTutorial(TutorialPanel* owner, bool isUI, glm::vec3 /*offset*/, TargetFn getTarget,
                             std::function<void()> onComplete, bool /*isRotate*/)
    : BaseTutorial(owner), GetTargetTra(std::move(getTarget)), OnComplete(std::move(onComplete)), IsUI(isUI) {}

ClickTutorial::~ClickTutorial() { Unsubscribe(); }

glm::vec3 ClickTutorial::FocusPoint() const {
    const eng::Transform* target = ClickTarget.get();
    if (!target) return glm::vec3(0.0f);
    // A UI target is pointed at in the middle of its rectangle, wherever its pivot sits.
    const auto* rect = IsUI ? dynamic_cast<const eng::RectTransform*>(target) : nullptr;
    // The rectangle is measured from the pivot: 100 by 40 with the pivot at its lower left corner
    // has its middle at (50, 20).
    const glm::vec3 middle = rect ? glm::vec3(rect->rect().center(), 0.0f) : glm::vec3(0.0f);
    return target->TransformPoint(middle + Offset);
}

void ClickTutorial::Start() {
    ClickTarget = GetTargetTra ? GetTargetTra() : nullptr;
    if (!ClickTarget || !panel) {
        // Nothing to point at: the step ends rather than hold the player behind the overlay.
        eng::Log::Error("ClickTutorial: no target to point at; the step ends");
        isFinish = true;
        return;
    }
    panel->FocusTo(FocusPoint());
    panel->SetTarget(IsUI, false, ClickTarget->gameObject(), [this] { isFinish = true; });
    panel->SetUpdataCB([this] {
        if (ClickTarget) panel->MoveFocus(FocusPoint());
    });
    // evt must be set before Start and stay unchanged until Unsubscribe, which uses it again to
    // remove the listener.
    if (evt != Events::None && !listening_) {
        EvtDispatcher::AddListener(evt, EvtListener(this, &ClickTutorial::OnEvt));
        listening_ = true;
    }
}

void ClickTutorial::OnEvt(EvtArgs /*args*/) { isFinish = true; }

void ClickTutorial::Unsubscribe() {
    if (!listening_) return;
    EvtDispatcher::RemoveListener(evt, EvtListener(this, &ClickTutorial::OnEvt));
    listening_ = false;
}

void ClickTutorial::End() {
    Unsubscribe();
    if (panel) {
        panel->HideInfoScrollBanner();
        panel->SetUpdataCB(nullptr);
        panel->RevokeTarget(IsUI);
    }
    if (OnComplete) OnComplete();
}
