#pragma once
#include "run/TriggerItem.h"

// A track object that knocks the runner back and takes experience, BackNum times; after that it
// acts as a plain object (Trigger).
class BaseTrap : public TriggerItem {
public:
    bool IsTrap = false;
    float BackDistance = -50;
    int BackNum = 1;  // hits still to deal
    int HurtNum = 0;  // experience taken per hit (its sign does not matter)

    BaseTrap() = default;
    BaseTrap(const BaseTrap&) = default;

    virtual void Trigger() {}

protected:
    void OnRunnerEnter(eng::Collider* other) override;
};
