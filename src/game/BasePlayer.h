#pragma once
#include "config/ConfigEnums.h"
#include "core/EvtDispatcher.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "engine/Tween.h"
#include "game/BaseCharacter.h"

#include <glm/vec3.hpp>

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace eng {
class Collider;
class ParticleSystem;
class Rigidbody;
}  // namespace eng
class BaseUnit;
class ChildTriggerEvent;

// The slime's rules, whatever the mode: eating units up to its own size level, turning bites
// into experience and size levels, growing, wearing a skin and wings, and spitting its stock at
// the boss. The mode's subclass supplies the curves, the bonuses and the screens it reports to.
//
// Eating starts with StartGame (the bite handler on the child "EatRange") and the highlight and
// see-through passes run on the frame hub's free-update scheduler; EndGame freezes the body.
class BasePlayer : public BaseCharacter {
public:
    static constexpr int AroundCapacity = 200;

    eng::Ref<eng::Transform> EatPoint, MouthPoint;
    eng::Ref<eng::ParticleSystem> LevelUpEffect;
    float MaxEXP = 0, CurrentEXP = 0;
    eng::Ref<eng::Transform> Tra;
    float UnitMass = 0.014634f;
    // The proximity query's one buffer; valid only during the highlight pass.
    std::array<eng::Collider*, AroundCapacity> AroundColliders{};
    float EatTime = 0, OpenMouthTime = 0;
    int SizeLV = 1;
    std::vector<eng::Ref<BaseUnit>> BlockUnitList, EatUnitList;
    float SpeedMultiple = 1;
    eng::Ref<eng::Transform> Effects;
    eng::Ref<eng::ParticleSystem> EatEffect, DeathEffect;
    int UITipNum = 0, EatNum = 0;
    eng::Ref<eng::Rigidbody> rigidbody;
    std::map<AttributeType, float> TempAttributeValues;
    std::string CurrentSkinName;
    bool IsAttack = false;

    void Awake() override;
    void OnDestroy() override;

    virtual void Init();
    virtual void InitLV();
    virtual void StartGame();
    virtual int GetInitLV();
    virtual float GetSize(int index);
    virtual float GetPlayerExp(int index);
    virtual int MaxLV();
    virtual float MoveSpeed();
    virtual void OnEatUnit(BaseUnit* unit);
    virtual void EatFood(BaseUnit* food);
    virtual void OnSkinChange(EvtArgs args);
    virtual void AddEXP(float exp);
    void LessEXP(float exp);
    // Moves the size level by value (kept within 1..MaxLV) and sets CurrentEXP to exp.
    void AdjustLV(int value, float exp);
    virtual void OnExpChange(bool isAdd);
    virtual void OnLVChange();
    virtual void OnLVAdd();
    virtual void OnLVLess();
    virtual void OnDeath();
    virtual void SetSize(float size, bool changeFar);
    virtual void SwitchSkin(int id);
    void SwitchWing(int index);
    void AddAttribute(AttributeType type, float value);

    // Starts the spit routine on this body.
    virtual void Attack();
    virtual eng::Routine IAttack();
    // Ends a running spit routine (the controller's end of the game).
    void StopAttack();
    virtual void Move(glm::vec3 direction);
    virtual void EndGame();

    void SetAttackState(bool v) { IsAttack = v; }
    void SetSpeedMultiple(float v) { SpeedMultiple = v; }

    // The body's current scale (x), which lags behind a running size animation.
    float Scale() const;
    glm::vec3 Pos() const;
    int EatUnitNum() const { return static_cast<int>(EatUnitList.size()); }
    int LV() const { return SizeLV; }
    // Between EndGame and the next StartGame.
    bool HasEndGame() const { return endGame_; }

    // The free update: the highlight pass, then the see-through pass.
    void FreeUpdate();
    void ChackAround();
    void GetBlockOBJ();

protected:
    // The per-frame hub update: the mouth timing.
    virtual void OnUpdate();
    // The bite handler of "EatRange".
    void OnEatRange(eng::Collider* other);
    // Where experience tips rise: above the mouth.
    glm::vec3 TipPoint() const;
    // The first floating tip of this frame; later ones are dropped.
    void ShowFrameTip(const std::string& text);
    // Flies the unit into the mouth, shrinking to nothing over 0.2 s, then deactivates it and
    // calls done (if the slime is still there).
    void FlyToMouth(BaseUnit* unit, std::function<void()> done = nullptr);
    // The level-up effect and sound of a granted bonus or upgrade.
    void Celebrate();
    // Stops the free update and the per-frame update.
    void UnregisterUpdates();

private:
    eng::Ref<ChildTriggerEvent> eatRange_;
    eng::Signal<eng::Collider*>::Id eatRangeListener_ = 0;
    std::vector<eng::Ref<BaseUnit>> selectedUnits_;  // highlighted by the last pass
    eng::Tween sizeTween_;
    eng::RoutineId attackRoutine_ = 0;
    bool listening_ = false;
    bool endGame_ = false;
};
