#pragma once
#include "game/Props.h"

// The street's furniture and traffic.
class StreetProps : Props {
public:
    static void Register(eng::Resources& resources);
};
