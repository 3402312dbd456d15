/*
 * Steps the top-level tweens once per update and answers kill, complete and count requests over
 * them. New tweens wait in pending_ and join active_ at the start of the next Update, so active_
 * does not grow while callbacks run. Kill requests leave both lists as they are; Update or the
 * destructor later releases the dead tweens and drops them. Requests and counts look at both
 * lists, so a tween is found even before its first step.
 */
#include "engine/TweenManager.h"

#include "engine/TweenCore.h"

#include <cmath>

namespace eng {

namespace {

// Negative, infinite and NaN deltas become 0, while 0.016 passes unchanged.
float Delta(float seconds) { return seconds > 0.0f && std::isfinite(seconds) ? seconds : 0.0f; }

// A nested tween fails this test even when it is not killed, because it belongs to its sequence
// and not to this manager.
bool Live(const detail::TweenCore* t) { return t && !t->killed() && !t->nested(); }

}  // namespace

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() {
    // Callbacks may hold handles to their own tween; dropping them breaks the cycle.
    for (auto* list : {&active_, &pending_}) {
        for (auto& t : *list) {
            if (!t || t->nested()) continue;
            t->KillSilently();
            t->Release();
        }
    }
}

void TweenManager::Add(std::shared_ptr<detail::TweenCore> tween) {
    if (tween) pending_.push_back(std::move(tween));
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    scaledDelta = Delta(scaledDelta);
    unscaledDelta = Delta(unscaledDelta);
    for (auto& t : pending_) {
        if (Live(t.get())) {
            active_.push_back(std::move(t));
        } else if (!t->nested()) {
            // Killed while it was still waiting, so it is released without ever being stepped. Add
            // takes no empty pointers, so t is set here.
            t->Release();
        }
    }
    pending_.clear();

    const std::size_t n = active_.size();
    std::size_t out = 0;
    for (std::size_t i = 0; i < n; ++i) {
        detail::TweenCore* t = active_[i].get();
        // A callback may kill this tween or put it in a sequence, so Live is asked again right
        // afterwards and the tween leaves in the same pass.
        if (Live(t)) t->Advance(t->unscaled() ? unscaledDelta : scaledDelta);
        if (!Live(t)) {
            // Sequence children stay with their sequence, which releases them.
            if (!t->nested()) t->Release();
            active_[i].reset();
            continue;
        }
        // Closes gaps and keeps the order: with A, B, C and B killed, C moves from slot 2 to slot
        // 1 and the list shrinks to 2.
        if (out != i) active_[out] = std::move(active_[i]);
        ++out;
    }
    active_.resize(out);
}

void TweenManager::Clear() {
    // Marked only: the next update or the destructor drops them, never while a callback runs.
    for (auto& t : active_) {
        if (t) t->KillSilently();
    }
    for (auto& t : pending_) {
        if (t) t->KillSilently();
    }
}

template <class F>
int TweenManager::ForEachLive(F&& f) {
    int count = 0;
    // Sizes are taken first: tweens made by callbacks meanwhile are left alone.
    const std::size_t activeCount = active_.size();
    const std::size_t pendingCount = pending_.size();
    for (std::size_t i = 0; i < activeCount + pendingCount; ++i) {
        // Looked up by index each round, since a callback may add to pending_ and move its
        // storage. With 3 active and 2 pending tweens, index 4 is pending_[1].
        detail::TweenCore* t = i < activeCount ? active_[i].get() : pending_[i - activeCount].get();
        if (Live(t) && f(*t)) ++count;
    }
    return count;
}

template <class F>
std::size_t TweenManager::CountIf(F&& f) const {
    std::size_t count = 0;
    for (const auto& t : active_) {
        if (Live(t.get()) && f(*t)) ++count;
    }
    for (const auto& t : pending_) {
        if (Live(t.get()) && f(*t)) ++count;
    }
    return count;
}

int TweenManager::Kill(const Object* target, bool complete) {
    return ForEachLive([&](detail::TweenCore& t) {
        if (!t.TargetIs(target)) return false;
        t.Kill(complete);
        return true;
    });
}

int TweenManager::KillById(std::string_view id, bool complete) {
    return ForEachLive([&](detail::TweenCore& t) {
        if (!t.HasId(id)) return false;
        t.Kill(complete);
        return true;
    });
}

int TweenManager::KillAll(bool complete) {
    return ForEachLive([&](detail::TweenCore& t) {
        t.Kill(complete);
        return true;
    });
}

int TweenManager::Complete(const Object* target) {
    return ForEachLive([&](detail::TweenCore& t) {
        // Tweens with a negative loop count are skipped, as are finished ones, so neither adds to
        // the result.
        if (!t.TargetIs(target) || t.loops() < 0 || t.complete()) return false;
        t.Complete();
        return true;
    });
}

std::size_t TweenManager::ActiveCount() const {
    return CountIf([](const detail::TweenCore&) { return true; });
}

std::size_t TweenManager::PlayingCount() const {
    return CountIf([](const detail::TweenCore& t) { return t.playing(); });
}

std::size_t TweenManager::CountOf(const Object* target) const {
    return CountIf([&](const detail::TweenCore& t) { return t.TargetIs(target); });
}

}  // namespace eng
