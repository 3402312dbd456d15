#pragma once
#include "run/BaseTrap.h"

namespace eng {
class Text;
class Transform;
}  // namespace eng

// A crate on the track showing its number; it hits like any trap and, once spent, turns its
// collider off at the next contact.
class BoxTrap : public BaseTrap {
public:
    int Value = 0;
    int DiamondNum = 1;
    eng::Ref<eng::Text> Num;
    eng::Ref<eng::Transform> AttackTra;
    eng::Ref<eng::Transform> Model;

    BoxTrap() { ItemType = TriggerType::Trap; }
    BoxTrap(const BoxTrap&) = default;

    void Awake() override;
    void Start() override;
    virtual void RefreshUI();
    void Trigger() override { Hide(); }
};
