#pragma once
#include <string_view>

namespace eng {
class Resources;
}

// The boss arena of the play scene, "Boss/BossMap": root "BossMap" with the arena floor and
// "BossList", one placeholder boss per map index (tinted primitives with "Model", its animator and
// "AttackPoint"). The bosses start StartZ ahead of the slime's arena spot, far enough beyond their
// attack line that the last unit spat still lands after they have sped up.
class BossTemplates {
public:
    static constexpr std::string_view ArenaPath{"Boss/BossMap"};
    static constexpr int BossCount = 5;
    static constexpr float StartZ = 120.0f;
    // The boss of map index i is about 32 x ModelScale(i) tall. The boss camera backs off with the
    // slime's size, so each boss is sized for the slimes of its map's levels: its upper half stays
    // in view above a slime grown to a little past those levels' target size.
    static float ModelScale(int index);

    static void Register(eng::Resources& resources);
};
