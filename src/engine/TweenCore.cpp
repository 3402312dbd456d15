/*
 * Runs the clock of one tween: it spends the delay, starts the tween, turns elapsed time into a
 * loop number and a 0 to 1 fraction, and passes the eased fraction to the subclass through Apply.
 * Advance, Seek, Goto and Complete all lead to SetElapsed, which stores the new time, applies it
 * and fires the events. Begin has to come first, since it reads the start values and settles a
 * speed-based duration. Callbacks may kill the tween, so killed_ is tested again before work goes
 * on after them.
 */
#include "engine/TweenCore.h"

#include "engine/Log.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace eng::detail {

TweenCore::TweenCore(Object* target, float duration) : duration_(duration > 0.0f ? duration : 0.0f) {
    if (target) target_ = target->Anchor();
}

TweenCore::~TweenCore() = default;

double TweenCore::TotalDuration() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration_) * loops_;
}

TweenCallbacks& TweenCore::callbacks() {
    if (!callbacks_) callbacks_ = std::make_unique<TweenCallbacks>();
    return *callbacks_;
}

void TweenCore::SetCallback(TweenEvent event, TweenCallback callback) {
    TweenCallbacks& c = callbacks();
    const auto bit = static_cast<unsigned char>(1u << static_cast<unsigned>(event));
    c.slots[static_cast<std::size_t>(event)] = std::move(callback);
    // Marks a change made while this event's callback runs, so FireSet keeps the new function, or
    // the cleared slot, instead of putting the old one back.
    if (c.firing & bit) c.replaced |= bit;
}

void TweenCore::FireSet(TweenEvent event) {
    TweenCallbacks& c = *callbacks_;
    TweenCallback& slot = c.slots[static_cast<std::size_t>(event)];
    if (!slot) return;  // also stops a callback re-entering itself
    const auto bit = static_cast<unsigned char>(1u << static_cast<unsigned>(event));
    // Moved out so the running function survives whatever the callback does to its slot.
    TweenCallback running = std::move(slot);
    c.firing |= bit;
    running();
    c.firing &= static_cast<unsigned char>(~bit);
    // The function returns to its slot for the next firing unless it was replaced or the tween was
    // killed meanwhile, so a Kill callback is dropped after its one run.
    if (c.replaced & bit) {
        c.replaced &= static_cast<unsigned char>(~bit);
    } else if (!killed_) {
        slot = std::move(running);
    }
}

void TweenCore::Advance(float dt) {
    if (!playing_ || complete_ || killed_) return;
    if (TargetLost()) {
        KillSilently();
        return;
    }
    bool first = false;
    if (!delayDone_) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delay_) return;
        // Carries the rest of the frame into the tween: with a delay of 0.5, 0.4 already waited
        // and a dt of 0.3, it starts 0.2 seconds in.
        dt = delayElapsed_ - delay_;
        delayElapsed_ = delay_;
        delayDone_ = true;
        first = true;
    }
    if (!started_) {
        if (!Begin()) return;
        first = true;
    }
    // The first update goes through even with a dt of 0, so the start value gets applied; later
    // ones need time to have passed.
    if (!first && !(dt > 0.0f)) return;
    SetElapsed(elapsed_ + dt, true);
    if (complete_ && autoKill_ && !killed_) Kill(false);
}

void TweenCore::Seek(float time, bool callbacks) {
    if (killed_) return;
    if (TargetLost()) {
        KillSilently();
        return;
    }
    // During the delay a started tween is rewound to 0, while one not yet started is left alone
    // and has read no start values.
    if (time < delay_) {
        if (started_) SetElapsed(0.0, callbacks);
        return;
    }
    if (!started_ && !Begin()) return;
    SetElapsed(static_cast<double>(time) - delay_, callbacks);
}

bool TweenCore::Begin() {
    // Set before Startup and the Start callback, so a call coming back in from either cannot begin
    // the tween twice.
    started_ = true;
    delayDone_ = true;
    Startup();
    if (killed_) return false;
    if (speedBased_) {
        const float d = Distance();
        if (d < 0.0f) {
            Log::Warning("tween: this kind of tween cannot be speed-based; the speed is taken as seconds");
            duration_ = speed_;
        } else {
            // A distance of 10 at a speed of 5 gives a cycle of 2 seconds.
            duration_ = speed_ > 0.0f ? d / speed_ : 0.0f;
        }
    }
    Fire(TweenEvent::Start);
    return !killed_;
}

void TweenCore::SetElapsed(double elapsed, bool callbacks) {
    const double total = TotalDuration();
    elapsed = std::clamp(elapsed, 0.0, total);
    // applied_ lets the very first call through, when elapsed_ is already 0 but nothing has been
    // applied yet.
    if (applied_ && elapsed == elapsed_) return;
    const int before = completedLoops_;
    int completed;
    int loop;
    float fraction;
    if (duration_ > 0.0f) {
        double local = elapsed - cycleStart_;
        if (inverseDuration_ > 0.0 && local >= 0.0 && local < duration_ && elapsed < total) {
            // Still in the cycle of the last update: no division needed.
            completed = loop = cycle_;
        } else {
            if (loops_ >= 0 && elapsed >= total) {
                completed = loops_;
            } else {
                // The cap keeps the conversion to int in range when an endless loop has run for a
                // huge number of cycles.
                completed = static_cast<int>(std::min(std::floor(elapsed / duration_), double(INT_MAX - 1)));
            }
            // With 3 loops of 2 seconds, 5 seconds gives loop 2 and fraction 0.5. At 6 seconds
            // completed is 3 but loop stays 2, so the tween holds the end of its last cycle
            // instead of entering a fourth.
            loop = loops_ >= 0 ? std::min(completed, loops_ - 1) : completed;
            cycle_ = loop;
            cycleStart_ = static_cast<double>(loop) * duration_;
            inverseDuration_ = 1.0 / duration_;
            local = elapsed - cycleStart_;
        }
        fraction = std::clamp(static_cast<float>(local * inverseDuration_), 0.0f, 1.0f);
    } else {
        // No length: the end at once; an infinite loop of it just holds the end.
        completed = loops_ < 0 ? 0 : loops_;
        loop = std::max(0, completed - 1);
        fraction = 1.0f;
    }
    // Odd loops run backwards, so a yoyo of 2 loops finishes on its start value.
    if (loopType_ == LoopType::Yoyo && (loop & 1)) fraction = 1.0f - fraction;
    elapsed_ = elapsed;
    completedLoops_ = completed;
    applied_ = true;
    const bool done = loops_ >= 0 && elapsed >= total;

    Apply(Evaluate(ease_, fraction), loop, callbacks);
    if (killed_) return;
    if (!callbacks) {
        complete_ = done;
        return;
    }
    Fire(TweenEvent::Update);
    // One event per cycle finished since the last update: a jump from 0 to 5 seconds with 2 second
    // cycles fires twice, a jump backwards not at all.
    for (int i = before; i < completed && !killed_; ++i) Fire(TweenEvent::StepComplete);
    if (killed_) return;
    if (!done) {
        complete_ = false;
    } else if (!complete_) {
        complete_ = true;
        Fire(TweenEvent::Complete);
    }
}

void TweenCore::CompleteNow() {
    if (!started_ && !Begin()) return;
    // The total is read after Begin because a speed-based tween has no duration before it.
    SetElapsed(TotalDuration(), true);
}

void TweenCore::Kill(bool complete) {
    if (killed_) return;
    if (TargetLost()) {
        KillSilently();
        return;
    }
    if (complete && loops_ >= 0 && !complete_) {
        CompleteNow();
        if (killed_) return;
    }
    // Set before OnKilled and the Kill callback, so a nested Kill returns at once and the callback
    // runs a single time.
    killed_ = true;
    playing_ = false;
    OnKilled();
    Fire(TweenEvent::Kill);
}

void TweenCore::KillSilently() {
    if (killed_) return;
    killed_ = true;
    playing_ = false;
    OnKilled();
}

void TweenCore::Complete() {
    if (killed_ || loops_ < 0 || complete_) return;
    if (TargetLost()) {
        KillSilently();
        return;
    }
    CompleteNow();
    if (complete_ && autoKill_ && !killed_) Kill(false);
}

void TweenCore::Restart() {
    if (killed_) return;
    if (TargetLost()) {
        KillSilently();
        return;
    }
    if (started_) {
        // Puts the start value back without callbacks. started_ stays set, so the replay reuses
        // the start values already read and does not fire Start again.
        SetElapsed(0.0, false);
        if (killed_) return;
        OnRewound();
    }
    completedLoops_ = 0;
    complete_ = false;
    delayElapsed_ = 0.0f;
    delayDone_ = false;
    playing_ = true;
}

void TweenCore::Goto(float time, bool andPlay) {
    if (killed_) return;
    if (TargetLost()) {
        KillSilently();
        return;
    }
    // std::clamp would let NaN through to the elapsed time.
    if (std::isnan(time)) time = 0.0f;
    if (std::isinf(time) && loops_ < 0) return;  // no end to go to
    if (!started_ && !Begin()) return;
    SetElapsed(time, true);
    if (killed_) return;
    playing_ = andPlay;
    if (complete_ && autoKill_) Kill(false);
}

void TweenCore::Release() {
    // A callback that captured a handle to its own tween would otherwise keep the core alive
    // through a shared_ptr cycle.
    callbacks_.reset();
    ReleaseResources();
}

}  // namespace eng::detail
