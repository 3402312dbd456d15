#pragma once
#include "run/Item.h"

// A pickup dressed as a bomb; it moves and is taken like any pickup.
class Bomb : public Item {
public:
    Bomb() { MoveTime = 2.5f; }
    Bomb(const Bomb&) = default;
};
