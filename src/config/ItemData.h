#pragma once
#include <string>
#include <vector>

// One upgrade item: 101 to 103 of the main mode, 201 to 203 of the runner.
struct ItemData {
    int ID = 0;
    std::string Name;
    std::string Info;
    int CanADUP = 0;
    std::vector<int> MaxLv;  // cumulative level caps per rank; the last is the item's level rows

    bool operator==(const ItemData&) const = default;
};
