#pragma once
#include "game/Props.h"

// The park's plants, animals, people and play things.
class ParkProps : Props {
public:
    static void Register(eng::Resources& resources);
};
