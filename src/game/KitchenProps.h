#pragma once
#include "game/Props.h"

// The kitchen's food, crockery and furniture (the first map and the tutorial).
class KitchenProps : Props {
public:
    static void Register(eng::Resources& resources);
};
