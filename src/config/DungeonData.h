#pragma once
#include <string>

// Part of the format; no feature reads it.
struct DungeonData {
    int ID = 0;
    std::string Name;
    std::string Info;
    int FreeUseNum = 0;
    int ADUseNum = 0;

    bool operator==(const DungeonData&) const = default;
};
