#pragma once
#include "game/AttackAnimatorType.h"

#include <string>

// An animation event: which callback operation to call, and the key it is given.
struct BaseAnimatorInfo {
    AttackAnimatorType EvtName = AttackAnimatorType::Null;
    std::string Key;
};
