#pragma once
#include "config/ConfigEnums.h"
#include "config/DayTaskData.h"
#include "core/EvtDispatcher.h"

#include <glm/vec3.hpp>

#include <string>

class DayTaskModel;

// One daily task: counts the event of its type up to the target, then waits for its reward to be
// taken. Its badge node "Root|DayTask|<index>" is 1 while it is finished and unpaid.
class DayTaskItemModel {
public:
    static constexpr int kRewardIcons = 15;
    static constexpr const char* kRewardSound = "领取奖励时-任务-结算";

    DayTaskItemModel() = default;
    virtual ~DayTaskItemModel();
    DayTaskItemModel(const DayTaskItemModel&) = delete;
    DayTaskItemModel& operator=(const DayTaskItemModel&) = delete;

    int Index = 0;
    DayTaskData Data;
    DayTaskModel* Model = nullptr;
    Events TarGetEvt = Events::None;

    // Starts counting; a task already at its target finishes at once.
    void Init(int index, const DayTaskData& data, DayTaskModel* model);

    CurrencyType RewardType() const { return Data.RewardType; }
    bool IsSpecialTask() const { return Data.IsSpecial; }
    int GetCurrentValue() const;
    virtual int GetTargetValue() const { return Data.TargetValue; }
    bool IsFinish() const { return GetCurrentValue() >= GetTargetValue(); }
    bool IsGetReward() const;
    // May pass 1 once the task is finished.
    float GetProgress() const;
    std::string GetPercentage() const;
    // The description with each "*" showing the target in colour.
    std::string GetInfoTxt() const;
    const std::string& GetRewardTxt() const { return Data.RewardNum; }
    // The reward amount RewardNum holds; 0 (logged) when it is no integer.
    int RewardAmount() const;

    virtual void OnValueChange(EvtArgs args);
    // Completes an unfinished task at once (after its rewarded video); a finished one is left.
    void FinishFast();
    // Pays the reward (twice with isDouble) as a currency flight from pos and marks the task paid,
    // in one step. Only a finished, unpaid task pays.
    void GetReward(const glm::vec3& pos, bool isDouble);
    void RefreshRedPointState() const;
    // The badge node of task slot index.
    static std::string NodeName(int index);

    // The event a task type counts: 1-4 main item level-ups, 5 finished games, 6 rewarded videos,
    // 7 eaten units, 8 coins earned; None for any other type.
    static Events EventOf(int taskType);

private:
    void OnFinish();
    void Unsubscribe();

    bool listening_ = false;
};
