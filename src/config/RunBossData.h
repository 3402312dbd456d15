#pragma once
#include <string>

// A runner boss, one per runner level template.
struct RunBossData {
    int ID = 0;
    std::string Name;
    float TargetSize = 0;
    float RewardCoin = 0;

    bool operator==(const RunBossData&) const = default;
};
