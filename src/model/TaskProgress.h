#pragma once
#include <string>

// One entry of the task list: a plain element, not a save record, so a stored list of them
// replaces the default list whole.
struct TaskProgress {
    int id = 0;
    std::string progress;     // a decimal number
    std::string targetValue;  // a decimal number
    bool isFinish = false;
    bool gotReward = false;
    bool gotADReward = false;

    template <class S, class V>
    static void Fields(S& s, V&& v) {
        v("id", s.id);
        v("progress", s.progress);
        v("targetValue", s.targetValue);
        v("isFinish", s.isFinish);
        v("gotReward", s.gotReward);
        v("gotADReward", s.gotADReward);
    }

    bool operator==(const TaskProgress&) const = default;
};
