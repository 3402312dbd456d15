/*
 * Links nested coroutines into one task and records what each is waiting for. Awaiting a Routine
 * makes it the task's leaf, the frame the scheduler resumes; when it ends, control and the leaf
 * role return to its parent.
 */
#include "engine/Routine.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"

#include <exception>

namespace eng {

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    RoutinePromise& child = handle_.promise();
    child.task = parent.promise().task;
    child.continuation = parent;
    parent.promise().wait = RoutineWait::None;
    if (child.task) child.task->leaf = handle_;
    // Returning the handle starts the child at once, as it was created suspended.
    return handle_;
}

std::coroutine_handle<> RoutinePromise::FinalAwaiter::await_suspend(
    std::coroutine_handle<RoutinePromise> h) noexcept {
    RoutinePromise& p = h.promise();
    RoutineTask* task = p.task;
    // In a stopped task the parent is not continued; the noop handle below returns control to
    // whoever called resume().
    if (p.continuation && !(task && task->stopped)) {
        if (task) task->leaf = p.continuation;
        return p.continuation;
    }
    if (task) task->finished = true;
    return std::noop_coroutine();
}

void RoutinePromise::unhandled_exception() noexcept {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("routine failed: {}", e.what());
    } catch (...) {
        Log::Error("routine failed with an unknown exception");
    }
    // Keeps the final awaiter from continuing the parent, so an exception in a nested routine ends
    // the whole task.
    if (task) task->stopped = true;
}

void RoutinePromise::BeginWait(RoutineWait kind, double until) {
    wait = kind;
    waitUntil = until;
    waitFrame = Engine::Get().time().frameCount;
}

void detail::WaitAwaiter::await_suspend(std::coroutine_handle<RoutinePromise> h) {
    RoutinePromise& p = h.promise();
    const TimeState& t = Engine::Get().time();
    switch (kind) {
        // The deadline counts from the co_await: Seconds(2) awaited at time 10 ends at 12.
        case RoutineWait::ScaledTime: p.BeginWait(kind, t.time + seconds); break;
        case RoutineWait::RealTime: p.BeginWait(kind, t.unscaledTime + seconds); break;
        case RoutineWait::Predicate:
            p.predicate = std::move(predicate);
            p.BeginWait(kind);
            break;
        default: p.BeginWait(kind); break;
    }
}

}  // namespace eng
