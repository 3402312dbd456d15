#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/AttackerType.h"

#include <glm/vec3.hpp>

namespace eng {
class Transform;
}

// Something that can be hit, captured and recover: its health climbs back by RecoverySpeed of
// FullHP a second while nobody holds it. Subclasses set the numbers through the properties.
class Attacked : public eng::Component {
public:
    eng::Ref<eng::Transform> Model;
    // The object's collider, three- or two-dimensional (switched off by a capture).
    eng::Ref<eng::Component> Collider;
    bool IsCaptured = false;
    eng::Ref<eng::Transform> Tra;
    glm::vec3 Offset{0.0f};
    bool isLock = false;
    float HP = 0;
    AttackerType Attacker = AttackerType::None;

    void Awake() override;
    // Where a hit aims: one unit above the object.
    virtual glm::vec3 AttackPoint() const;
    virtual bool IsLock() const { return isLock; }
    virtual float FullHP() const { return 1; }
    virtual float RecoverySpeed() const { return 0; }
    virtual float Weight() const { return 1; }
    virtual bool IsFollow() const { return false; }
    virtual bool CanBeCaptured() const { return !IsCaptured && !IsLock(); }
    virtual void StartCaptured(AttackerType attacker);
    virtual void EndCaptured(bool isCaptured);
    virtual void RefreshHP() {}
    void Update() override;
    virtual void FinishCaptured() { Attacker = AttackerType::None; }

    void Lock() { isLock = true; }
    void Release() { isLock = false; }
    // HP moves by value within 0..FullHP; returns the share of FullHP left.
    float AdjustHP(float value);
};
