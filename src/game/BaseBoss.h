#pragma once
#include "engine/Ref.h"
#include "game/BaseCharacter.h"

#include <glm/vec3.hpp>

class DebugShowPoint;

// The boss of the boss stage. Once Init has run it walks towards the slime along the world's
// backward axis, on the frame hub's every-frame list; reaching its attack line (local z 50) it
// attacks and the game is lost. The boss panel calls Death when the spat units have taken all its
// health, and Hit for every unit that lands.
class BaseBoss : public BaseCharacter {
public:
    static constexpr float AttackLine = 50.0f;  // local z at which it attacks

    float SpeedMultiple = 0.1f;  // raised by the spit routine: 3 with nothing to spit, 6 once all is spat
    float Speed = 10;            // world units per second at SpeedMultiple 1
    eng::Ref<DebugShowPoint> AttackPoint;  // the child "AttackPoint"
    bool IsDeath = false;

    // Starts the approach.
    void Init();
    // Where a spat unit is aimed: a fresh random point of the attack point on every read.
    glm::vec3 AttackPos();
    void Attack();
    // Only once.
    void Death();
    void Hit();
    void OnAttack(const std::string& key) override;

    // Moving towards the slime now.
    bool IsMoving() const { return moving_; }

    void Awake() override;
    void OnDestroy() override;

private:
    static constexpr int kUpdateTag = 1;
    void OnUpdate();
    void StopMove();

    bool moving_ = false;
};
