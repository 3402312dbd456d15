/*
 * Copies one map's three curve columns out of the row; the tutorial set has no id here and comes
 * from Tutorial().
 */
#include "config/MapData.h"

std::optional<MapData::Curves> MapData::ForMap(int mapId) const {
    switch (mapId) {
    case 0: return Curves{Scale_0, Exp_0, UnitExp_0};
    case 1: return Curves{Scale_1, Exp_1, UnitExp_1};
    case 2: return Curves{Scale_2, Exp_2, UnitExp_2};
    case 3: return Curves{Scale_3, Exp_3, UnitExp_3};
    case 4: return Curves{Scale_4, Exp_4, UnitExp_4};
    default: return std::nullopt;
    }
}
