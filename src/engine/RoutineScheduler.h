#pragma once
#include "engine/Component.h"
#include "engine/Routine.h"

#include <memory>
#include <vector>

namespace eng {

struct TimeState;

// One started routine: its outermost coroutine and the innermost one now waiting.
class RoutineTask {
public:
    Component* owner = nullptr;
    RoutineId id = 0;
    Routine::Handle root;
    Routine::Handle leaf;
    bool finished = false;
    bool stopped = false;
};

// Runs the routines of every component once per frame, after Update.
class RoutineScheduler {
public:
    ~RoutineScheduler();

    RoutineId Start(Component* owner, Routine routine);
    void Stop(Component* owner, RoutineId id);
    void StopAll(Component* owner);
    // Resumes every routine whose wait is over.
    void Update();
    std::size_t Count() const { return tasks_.size() - dead_; }
    bool IsRunning(RoutineId id) const;

private:
    // Runs the task's leaf until it waits again or ends; ends it when stopped or finished.
    void Resume(RoutineTask& task);
    void End(RoutineTask& task);
    void Compact();
    static bool Ready(const RoutinePromise& p, const TimeState& t);

    std::vector<std::unique_ptr<RoutineTask>> tasks_;
    std::vector<RoutineTask*> running_;
    std::size_t dead_ = 0;
    RoutineId nextId_ = 1;
    int passDepth_ = 0;
};

}  // namespace eng
