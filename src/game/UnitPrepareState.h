#pragma once
#include "engine/Ref.h"
#include "game/IState.h"

class ActiveUnit;
class BasePlayer;

// Awake and watching: standing still until the slime comes within RunRange.
class UnitPrepareState : public IState {
public:
    UnitPrepareState(ActiveUnit* unit, BasePlayer* player);

    void OnEnter() override;
    void OnUpdate() override {}
    void OnFreeUpdate() override;
    void OnExit() override {}
    void OnCustomEvent(const std::string& /*key*/) override {}

private:
    ActiveUnit* unit_;
    eng::Ref<BasePlayer> player_;
};
