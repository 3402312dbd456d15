#pragma once
#include "config/ConfigEnums.h"

#include <string>

// The daily task pool: two ordinary tasks and one special task are drawn each day.
struct DayTaskData {
    int Id = 0;
    bool IsSpecial = false;
    std::string Info;  // each "*" shows the target value
    int TaskType = 0;  // 1 to 8, the event that advances the task
    int TargetValue = 0;
    std::string CustomValue;
    CurrencyType RewardType{};
    std::string RewardNum;  // a decimal integer in text form

    bool operator==(const DayTaskData&) const = default;
};
