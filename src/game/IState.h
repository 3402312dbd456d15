#pragma once
#include <string>

// One state of a wandering unit; a fresh object is built on every change of state.
class IState {
public:
    virtual ~IState() = default;
    virtual void OnEnter() = 0;
    // Every frame, once the unit has woken.
    virtual void OnUpdate() = 0;
    // From the frame hub's free-update scheduler, once the unit has woken.
    virtual void OnFreeUpdate() = 0;
    virtual void OnExit() = 0;
    virtual void OnCustomEvent(const std::string& key) = 0;
};
