/*
 * Defines a save record holding a task list and a completion flag, with Fields handing each member
 * to a visitor under its key.
 */
#pragma once
#include "model/BaseSaveInfo.h"
#include "model/TaskProgress.h"

#include <vector>

// Kept in the player record; nothing reads it.
struct TaskInfo : BaseSaveInfo {
    std::vector<TaskProgress> currentTasks;
    bool IsTaskAllFinish = false;

    void InitDefault() override;

    // S can deduce to a const type, so one key list fits visitors that read and visitors that
    // write.
    template <class S, class V>
    static void Fields(S& s, V&& v) {
        v("currentTasks", s.currentTasks);
        v("IsTaskAllFinish", s.IsTaskAllFinish);
    }

    bool operator==(const TaskInfo&) const = default;
};
