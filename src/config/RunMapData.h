#pragma once

// Row n holds runner size level n + 1.
struct RunMapData {
    int Lv = 0;
    float Scale = 0;  // the runner's body scale at this size level
    int Exp = 0;      // experience from this size level to the next
    int UnitExp = 0;  // experience a unit of this size level gives

    bool operator==(const RunMapData&) const = default;
};
