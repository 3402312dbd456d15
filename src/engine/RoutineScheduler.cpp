/*
 * Owns the routine tasks and resumes those whose wait is over on each Update. Start runs a routine
 * at once up to its first wait, and Resume ends it when it has finished or been stopped. End
 * destroys the coroutine but leaves an empty entry, which Compact removes when no pass is walking
 * tasks_.
 */
#include "engine/RoutineScheduler.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

#include <algorithm>

namespace eng {

RoutineScheduler::~RoutineScheduler() {
    for (auto& t : tasks_) {
        if (t->root) t->root.destroy();
        if (t->owner) {
            // Owners hold raw pointers to tasks, so these must go before the tasks do.
            auto& list = t->owner->routines_;
            list.erase(std::remove(list.begin(), list.end(), t.get()), list.end());
        }
    }
}

RoutineId RoutineScheduler::Start(Component* owner, Routine routine) {
    // Release takes over the frame, which the parameter's destructor would otherwise destroy on
    // return.
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    auto task = std::make_unique<RoutineTask>();
    task->owner = owner;
    task->id = nextId_++;
    task->root = h;
    task->leaf = h;
    h.promise().task = task.get();
    RoutineTask& ref = *task;
    tasks_.push_back(std::move(task));
    owner->routines_.push_back(&ref);
    // Read before Resume, since a routine that ends at once may have its task freed there.
    RoutineId id = ref.id;
    Resume(ref);
    return id;
}

void RoutineScheduler::Resume(RoutineTask& task) {
    running_.push_back(&task);
    task.leaf.resume();
    running_.pop_back();
    if (task.finished || task.stopped) End(task);
}

void RoutineScheduler::End(RoutineTask& task) {
    if (!task.root) return;
    // A routine that stops itself is ended once it has left its body.
    if (std::find(running_.begin(), running_.end(), &task) != running_.end()) {
        task.stopped = true;
        return;
    }
    // Destroying the root also destroys nested frames, as each awaiting frame holds its child's
    // Routine object.
    task.root.destroy();
    task.root = nullptr;
    task.leaf = nullptr;
    if (task.owner) {
        auto& list = task.owner->routines_;
        list.erase(std::remove(list.begin(), list.end(), &task), list.end());
        task.owner = nullptr;
    }
    ++dead_;
    if (passDepth_ == 0) Compact();
}

void RoutineScheduler::Stop(Component* owner, RoutineId id) {
    if (!owner || id == 0) return;
    // Iterates over a copy because End erases from owner->routines_.
    for (RoutineTask* t : std::vector<RoutineTask*>(owner->routines_)) {
        if (t->id == id) End(*t);
    }
}

void RoutineScheduler::StopAll(Component* owner) {
    if (!owner) return;
    for (RoutineTask* t : std::vector<RoutineTask*>(owner->routines_)) End(*t);
}

bool RoutineScheduler::IsRunning(RoutineId id) const {
    return std::any_of(tasks_.begin(), tasks_.end(),
                       [id](const auto& t) { return t->id == id && t->root; });
}

bool RoutineScheduler::Ready(const RoutinePromise& p, const TimeState& t) {
    // Even Seconds(0) lasts until a later frame: begun in frame 5, it is ready in frame 6 at the
    // earliest.
    if (t.frameCount <= p.waitFrame) return false;
    switch (p.wait) {
        case RoutineWait::NextFrame: return true;
        case RoutineWait::ScaledTime: return t.time >= p.waitUntil;
        case RoutineWait::RealTime: return t.unscaledTime >= p.waitUntil;
        case RoutineWait::Predicate: return !p.predicate || p.predicate();
        // None marks a routine that is running or has no recorded wait, so Update leaves it alone.
        case RoutineWait::None: return false;
    }
    return false;
}

void RoutineScheduler::Update() {
    ++passDepth_;
    // Routines started during this pass already ran to their first wait.
    const std::size_t n = tasks_.size();
    const TimeState& time = Engine::Get().time();
    for (std::size_t i = 0; i < n; ++i) {
        // The reference survives growth of tasks_ because each task is a separate heap object, and
        // passDepth_ holds off Compact, so index i stays valid.
        RoutineTask& task = *tasks_[i];
        if (!task.root || !Ready(task.leaf.promise(), time)) continue;
        task.leaf.promise().wait = RoutineWait::None;
        Resume(task);
    }
    --passDepth_;
    if (passDepth_ == 0) Compact();
}

void RoutineScheduler::Compact() {
    if (dead_ == 0) return;
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->root; }),
                 tasks_.end());
    dead_ = 0;
}

}  // namespace eng
