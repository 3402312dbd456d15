#pragma once
#include "game/Props.h"

// The bedroom's toys, clothes and furniture.
class BedroomProps : Props {
public:
    static void Register(eng::Resources& resources);
};
