#pragma once
#include <string>

// Main task chain; part of the format, no feature reads it.
struct TaskData {
    int Id = 0;
    int TaskType = 0;  // the TaskTypeData row
    int TargetValue = 0;
    std::string CustomValue;
    int RewardType = 0;  // a CurrencyType value
    std::string RewardNum;

    bool operator==(const TaskData&) const = default;
};
