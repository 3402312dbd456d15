#pragma once
#include "core/Events.h"
#include "engine/Ref.h"
#include "tutorial/BaseTutorial.h"

#include <glm/vec3.hpp>

#include <functional>
#include <string>

namespace eng {
class Transform;
}

// The spotlight step: the overlay closes in on a target and lets only a tap on it through; the
// tap (or evt, when given) ends the step. The target is asked for when the step starts, and the
// spotlight follows it every frame.
class ClickTutorial : public BaseTutorial {
public:
    using TargetFn = std::function<eng::Transform*()>;

    // offset and isRotate are taken but not used: the sequences point at the target itself.
    ClickTutorial(TutorialPanel* owner, bool isUI, glm::vec3 offset, TargetFn getTarget, std::function<void()> onComplete,
                  bool isRotate);
    ~ClickTutorial() override;

    TargetFn GetTargetTra;
    std::function<void()> OnComplete;
    eng::Ref<eng::Transform> ClickTarget;
    bool IsUI = true;
    bool ChangeInfoPos = false;
    std::string ShowInfo;
    Events evt = Events::None;
    bool IsRotate = false;
    glm::vec3 Offset{0.0f};

    void Start() override;
    void End() override;
    // The point the spotlight is on: Offset in the target's space, from the middle of a UI
    // target's rectangle.
    glm::vec3 FocusPoint() const;

private:
    void OnEvt(EvtArgs args);
    void Unsubscribe();

    bool listening_ = false;
};
