#pragma once
#include "engine/Ref.h"
#include "game/IState.h"

class ActiveUnit;
class BasePlayer;

// Standing still, asleep: kinematic, not running. Moves on to Prepare at once when the slime is
// already big enough.
class UnitIdleState : public IState {
public:
    UnitIdleState(ActiveUnit* unit, BasePlayer* player);

    void OnEnter() override;
    void OnUpdate() override {}
    void OnFreeUpdate() override {}
    void OnExit() override {}
    void OnCustomEvent(const std::string& /*key*/) override {}

private:
    ActiveUnit* unit_;
    eng::Ref<BasePlayer> player_;
};
