#pragma once
#include "config/ConfigEnums.h"

#include <string>
#include <vector>

// Wings in unlock order, addressed by row position.
struct WingData {
    int ID = 0;
    std::string Name;
    std::string ImageName;  // icon under "Icon/Wing/"
    std::vector<AttributeType> AttributeTypeList;
    std::vector<float> AttributeValueList;  // same positions as AttributeTypeList

    bool operator==(const WingData&) const = default;
};
