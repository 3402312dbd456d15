#pragma once
#include "config/ConfigEnums.h"

#include <string>
#include <vector>

// Skins are numbered 1, 2, 3 ... in row order; skin 1 is the default skin.
struct SkinData {
    int ID = 0;
    std::string Name;
    std::string ImageName;  // icon under "Icon/Skin/", also the skin's model name
    EquipGradeType Grade{};
    std::vector<AttributeType> AttributeTypeList;
    std::vector<float> AttributeValueList;  // same positions as AttributeTypeList
    int UnlockTime = 0;  // finished games after which the skin can be unlocked
    int ADTime = 0;      // rewarded videos that unlock it

    bool operator==(const SkinData&) const = default;
};
