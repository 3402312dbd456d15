#pragma once
#include "run/TriggerItem.h"

// A jump pad's authored height and reach (the run itself keeps to the ground).
class BaseJump : public TriggerItem {
public:
    float H = 0;
    float Foward = 0;

    BaseJump() { ItemType = TriggerType::Trampoline; }
    BaseJump(const BaseJump&) = default;
};
