#pragma once
#include "run/Door.h"

// A door whose number and colour stay as the track authored them; taking it applies its Value
// like any door.
class RandomDoor : public Door {
public:
    int MaxNum = 10;
    int MinNum = -10;
    float ChangeTime = 3;

    RandomDoor() = default;
    RandomDoor(const RandomDoor&) = default;

    void RefreshUI() override {}
};
