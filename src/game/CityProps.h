#pragma once
#include "game/Props.h"

// The city's buildings and trucks.
class CityProps : Props {
public:
    static void Register(eng::Resources& resources);
};
