#pragma once
#include "tutorial/BaseTutorial.h"

#include <functional>

// A pause of TargetTime seconds of scaled time, counted on the frame hub's per-frame list.
class WaitTutorial : public BaseTutorial {
public:
    WaitTutorial(TutorialPanel* owner, float targetTime, std::function<void()> startCB = {}, std::function<void()> endCB = {})
        : BaseTutorial(owner), StartCB(std::move(startCB)), EndCB(std::move(endCB)), TargetTime(targetTime) {}
    ~WaitTutorial() override;

    std::function<void()> StartCB;
    std::function<void()> EndCB;
    float TimeValue = 0;
    float TargetTime = 0;

    void Start() override;
    void End() override;

private:
    void Tick();
    void Unsubscribe();

    bool listening_ = false;
};
