#pragma once
#include <optional>

// Row n holds size level n + 1 of every curve set: the tutorial and the maps 0 to 4. The number of
// rows minus 1 is the main-mode player's top size level.
struct MapData {
    int Lv = 0;
    float Scale_Tutorial = 0;
    int Exp_Tutorial = 0;
    int UnitExp_Tutorial = 0;
    float Scale_0 = 0;
    int Exp_0 = 0;
    int UnitExp_0 = 0;
    float Scale_1 = 0;
    int Exp_1 = 0;
    int UnitExp_1 = 0;
    float Scale_2 = 0;
    int Exp_2 = 0;
    int UnitExp_2 = 0;
    float Scale_3 = 0;
    int Exp_3 = 0;
    int UnitExp_3 = 0;
    float Scale_4 = 0;
    int Exp_4 = 0;
    int UnitExp_4 = 0;

    struct Curves {
        float Scale;  // the player's body scale at this size level
        int Exp;      // experience from this size level to the next
        int UnitExp;  // experience a unit of this size level gives
    };
    static constexpr int kMapCount = 5;
    // The columns of map mapId (0 to 4), or nothing for another id.
    std::optional<Curves> ForMap(int mapId) const;
    Curves Tutorial() const { return {Scale_Tutorial, Exp_Tutorial, UnitExp_Tutorial}; }

    bool operator==(const MapData&) const = default;
};
