#pragma once
#include "config/ConfigEnums.h"

#include <string>

// One row per AttributeType; looked up by ID.
struct AttributeTypeData {
    int ID = 0;  // the attribute's AttributeType value
    std::string Name;
    std::string tip;
    std::string Info;
    AttributeType Type{};
    bool IsScale = false;  // a fraction, shown as a whole percentage

    bool operator==(const AttributeTypeData&) const = default;
};
