#pragma once
#include <string>

// Main task types; part of the format, no feature reads it.
struct TaskTypeData {
    int Id = 0;
    std::string Notes;
    int ImageIndex = 0;
    std::string Info;

    bool operator==(const TaskTypeData&) const = default;
};
