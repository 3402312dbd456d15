#pragma once
#include "game/Props.h"

// Grounds, walls, flat decoration, the collapsing table's parts and the ambient effects: decor,
// never eaten, stretched by the map as it likes.
class DecorProps : Props {
public:
    static void Register(eng::Resources& resources);
};
