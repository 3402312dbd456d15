#pragma once
#include "game/BaseUnit.h"

// The slot-box pickup: eaten like food, it opens the reward reel instead of feeding the slime.
class LaBaBox : public BaseUnit {
public:
    LaBaBox() { UnitType = BaseUnitType::LaBaBox; }
};
