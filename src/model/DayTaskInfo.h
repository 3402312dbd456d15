#pragma once
#include "model/BaseSaveInfo.h"

#include <vector>

// The daily tasks of a world, one entry per task slot in each list.
struct DayTaskInfo : BaseSaveInfo {
    std::vector<int> TaskProgress;
    std::vector<bool> TaskState;  // reward taken
    std::vector<int> TaskID;      // DayTaskData ids

    void InitDefault() override;

    template <class S, class V>
    static void Fields(S& s, V&& v) {
        v("TaskProgress", s.TaskProgress);
        v("TaskState", s.TaskState);
        v("TaskID", s.TaskID);
    }

    bool operator==(const DayTaskInfo&) const = default;
};
