#pragma once
#include <string>
#include <vector>

// One equipment piece. The hundreds of ID give the slot (EquipType = ID / 100 - 1).
struct EquipItemData {
    int ID = 0;
    int AttributeID = 0;
    std::string Name;
    std::string IconName;  // under "Icon/Equip/"
    int Rank = 0;          // the piece's grade, an EquipGradeType value
    std::vector<int> EffectLv;  // per effect, the rank that unlocks it
    std::vector<int> EffectID;  // per effect, its EffectInfo id

    bool operator==(const EquipItemData&) const = default;
};
