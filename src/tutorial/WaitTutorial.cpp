/*
 * Adds up frame time through a GameSupport::OnUpdate listener and sets isFinish once the total
 * exceeds TargetTime.
 */
#include "tutorial/WaitTutorial.h"

#include "core/GameSupport.h"
#include "engine/Time.h"

namespace {
constexpr int kWaitTutorialTick = 1;
}

// The listener's callback holds this, so it must not outlive the step.
WaitTutorial::~WaitTutorial() { Unsubscribe(); }

void WaitTutorial::Start() {
    if (StartCB) StartCB();
    if (listening_) return;
    GameSupport::OnUpdate.Add(EvtListener(this, kWaitTutorialTick, [this](EvtArgs) { Tick(); }));
    listening_ = true;
}

void WaitTutorial::Tick() {
    TimeValue += eng::Time::deltaTime();
    if (TimeValue <= TargetTime) return;
    isFinish = true;
    Unsubscribe();
}

void WaitTutorial::End() {
    if (EndCB) EndCB();
    Unsubscribe();
}

void WaitTutorial::Unsubscribe() {
    if (!listening_) return;
    // Identified by the same owner and tick number as in Start.
    GameSupport::OnUpdate.Remove(EvtListener(this, kWaitTutorialTick, nullptr));
    listening_ = false;
}
