#pragma once
#include "core/EvtDispatcher.h"
#include "engine/Ref.h"
#include "game/BaseCharacter.h"
#include "game/UnitState.h"

#include <glm/vec3.hpp>

#include <memory>

class IState;

namespace eng {
class Rigidbody;
}

// A living edible unit (the object also carries its BaseUnit): it stands still until the slime
// reaches its size level, then runs straight away from the slime whenever it comes within
// RunRange. Idle -> Prepare on the level-up that wakes it (only then do its updates start),
// Prepare <-> Run by distance. Being eaten deactivates it, which stops it for good.
class ActiveUnit : public BaseCharacter {
public:
    static constexpr float kSpeed = 15;        // units per second on a map of scale 1
    static constexpr float kTurnSpeed = 180;   // degrees per second

    int TargetLV = 0;
    float RunRange = 0;
    UnitState State = UnitState::Idle;
    // Shared so that a state which changes the state survives until its own call returns.
    std::shared_ptr<IState> CurrentState;
    eng::Ref<eng::Rigidbody> rigidbody;

    virtual void Init();
    virtual void SwitchState(UnitState state);

    float Speed() const { return kSpeed * mapScale_; }
    glm::vec3 Pos() const;
    void ChangeState(UnitState state);
    // Whether the level-up has woken it (its updates run).
    bool IsAwake() const { return awake_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // The per-frame update the hub calls once the unit is awake.
    virtual void OnUpdate();
    void OnFreeUpdate();

private:
    void OnPlayerLevelUp(EvtArgs args);
    void Stop();

    bool started_ = false;  // the first enable ran Init
    bool awake_ = false;
    bool stopped_ = false;
    float mapScale_ = 1.0f;
};
