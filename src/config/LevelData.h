#pragma once
#include <string>

// A main-mode level; row n is level n + 1.
struct LevelData {
    int ID = 0;
    std::string Name;
    int MapID = 0;          // 0 to 4: map resource, boss and MapData column set
    float TargetSize = 0;   // size level measured against in the progress bar
    float RewardCoin = 0;
    int MaxLV1 = 0;  // item 101 can reach MaxLV1 - 1 on this level
    int MaxLV2 = 0;  // the same for item 102
    int MaxLV3 = 0;  // the same for item 103

    bool operator==(const LevelData&) const = default;
};
