#pragma once
#include "config/DayTaskData.h"
#include "core/EvtDispatcher.h"
#include "model/DayTaskInfo.h"
#include "model/DayTaskItemModel.h"

#include <memory>
#include <vector>

// The day's tasks: two ordinary ones and one special one drawn from DayTaskData, their counts and
// whether each reward was taken. A new day, at start-up or while running, draws a new selection.
class DayTaskModel {
public:
    explicit DayTaskModel(int taskNum) : DayTaskNum(taskNum) {}
    ~DayTaskModel();
    DayTaskModel(const DayTaskModel&) = delete;
    DayTaskModel& operator=(const DayTaskModel&) = delete;

    DayTaskInfo* Info = nullptr;  // into the save tree
    std::vector<DayTaskData> Datas;
    std::vector<DayTaskData> SimpleDatas;   // filled when a selection is drawn
    std::vector<DayTaskData> SpecialDatas;  // the same
    std::vector<std::unique_ptr<DayTaskItemModel>> Items;  // by position
    const int DayTaskNum;

    // Restores the saved selection, or draws a new one on a new day or a save without counts.
    void Init(DayTaskInfo& info);

    // Index outside the slots: 0 / false / nothing, logged.
    int GetValue(int index) const;
    void AddValue(int index, int value);
    bool GetRewardState(int index) const;
    void SetReward(int index);

private:
    // Empties the counts, reward states and ids, one slot per task.
    void ResetSlots();
    void DrawSelection();
    // A task over a saved slot, and a newly drawn one whose id is appended to TaskID.
    void AddTask(int index, const DayTaskData& data);
    void AddNewTask(const DayTaskData& data);
    // Stops the current tasks and clears their badges.
    void DropTasks();
    void OnNewDay(EvtArgs args);
    bool InSlots(int index, std::size_t size, const char* what) const;
};
