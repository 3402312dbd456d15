#pragma once
#include <string>

// An equipment effect, referenced from EquipItemData::EffectID.
struct EffectInfo {
    int ID = 0;
    std::string Info;
    float Value = 0;
    float Value2 = 0;

    bool operator==(const EffectInfo&) const = default;
};
