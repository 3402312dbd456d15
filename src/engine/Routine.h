#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>

namespace eng {

class RoutineTask;
struct RoutinePromise;

// A scheduled routine: a coroutine returned by a member function and started on its owner with
// Component::StartRoutine. Inside it, co_await NextFrame(), Seconds(t), RealSeconds(t),
// Until(predicate) or another Routine (which then runs to its end before this one goes on).
class [[nodiscard]] Routine {
public:
    using promise_type = RoutinePromise;
    using Handle = std::coroutine_handle<RoutinePromise>;

    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it as a nested step of the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    friend struct RoutinePromise;
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

enum class RoutineWait : std::uint8_t { None, NextFrame, ScaledTime, RealTime, Predicate };

struct RoutinePromise {
    RoutineTask* task = nullptr;
    std::coroutine_handle<RoutinePromise> continuation;
    RoutineWait wait = RoutineWait::None;
    std::int64_t waitFrame = 0;  // frame in which the wait began; a wait ends on a later frame
    double waitUntil = 0.0;
    std::function<bool()> predicate;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<RoutinePromise> h) noexcept;
        void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    // Records a wait that begins now.
    void BeginWait(RoutineWait kind, double until = 0.0);
};

namespace detail {
struct WaitAwaiter {
    RoutineWait kind;
    double seconds = 0.0;
    std::function<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<RoutinePromise> h);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes on the next frame.
inline detail::WaitAwaiter NextFrame() { return {RoutineWait::NextFrame, 0.0, nullptr}; }
// Resumes once this many seconds of scaled time have passed (never while the time scale is 0).
inline detail::WaitAwaiter Seconds(double seconds) { return {RoutineWait::ScaledTime, seconds, nullptr}; }
// Resumes once this many seconds of unscaled time have passed.
inline detail::WaitAwaiter RealSeconds(double seconds) { return {RoutineWait::RealTime, seconds, nullptr}; }
// Resumes on the first later frame at which the predicate holds.
inline detail::WaitAwaiter Until(std::function<bool()> predicate) {
    return {RoutineWait::Predicate, 0.0, std::move(predicate)};
}

}  // namespace eng
