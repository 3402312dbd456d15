#pragma once
#include "Pen.h"

// The bosses' portraits, one a map: the kitchen's chef robot, the bedroom's teddy monster, the
// park's tree ent, the street's traffic robot and the city's kaiju.
class BossIcons {
public:
    static constexpr int kCount = 5;
    // boss 1..kCount; anything else draws the last.
    static void Boss(const Pen& pen, int boss);
};
