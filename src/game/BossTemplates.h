#pragma once
#include <string_view>

namespace eng {
class Resources;
}

// The boss arena of the play scene, "Boss/BossMap": root "BossMap" with the arena (floor, the
// striped attack line, torches, stands) and "BossList", one boss per map index, each with "Model"
// (its animator, which moves the part "Body") and "AttackPoint": a toaster robot chef (kitchen), a
// teddy monster (bedroom), a giant frog (park), a traffic-light robot (street) and a kaiju (city).
// The bosses start StartZ ahead of the slime's arena spot, far enough beyond their attack line
// that the last unit spat still lands after they have sped up.
class BossTemplates {
public:
    static constexpr std::string_view ArenaPath{"Boss/BossMap"};
    static constexpr int BossCount = 5;
    static constexpr float StartZ = 120.0f;
    // The scale of the boss of map index i (its model is 28 to 38 units tall). The boss camera
    // backs off with the slime's size, so each boss is sized for the slimes its map's levels
    // bring (a few levels below to a little past their target size): whole in view at the attack
    // line over the smallest, and still towering at the start over the biggest.
    static float ModelScale(int index);

    static void Register(eng::Resources& resources);
};
