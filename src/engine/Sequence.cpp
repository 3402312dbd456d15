/*
 * Plays a list of tweens and callbacks by seeking each to the timeline time minus its start. The
 * handle methods build the list: Building refuses a sequence that has started, Accept vets the
 * tween, and Place inserts it and makes the sequence its owner. During play Apply turns eased
 * progress and the loop number into timeline times, and Move walks the entries there, using
 * cursor_ to decide which callbacks were crossed.
 */
#include "engine/Sequence.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/TweenCore.h"
#include "engine/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace eng {
namespace detail {

// The timeline behind a Sequence handle: entries sorted by start time, played by moving a cursor.
// Moving forward visits entries in order and moving back in reverse, so tweens that share a
// property hand it over in timeline order.
class SequenceCore final : public TweenCore {
public:
    // Apply multiplies eased progress by the length, so a linear ease lets timeline time pass
    // evenly.
    SequenceCore() : TweenCore(nullptr, 0.0f) { ease_ = Ease::Linear; }

    float length() const { return length_; }
    float lastStart() const { return lastStart_; }

    // Checks a tween can join and takes settings a sequence cannot honour off it.
    bool Accept(const std::shared_ptr<TweenCore>& tween) {
        // AddAt runs these checks before it reads SlotDuration, because they may change the
        // tween's loops and duration.
        if (!tween) {
            Log::Warning("sequence: cannot add an empty tween");
            return false;
        }
        // Starts at this sequence and climbs through its owners, so a loop of sequences containing
        // each other is caught as well.
        for (TweenCore* at = this; at; at = at->owner_) {
            if (at == tween.get()) {
                Log::Warning("sequence: cannot add a sequence to itself");
                return false;
            }
        }
        if (!tween->fresh() || tween->nested()) {
            Log::Warning("sequence: cannot add a tween that was killed, has started or is in a sequence");
            return false;
        }
        if (tween->loops_ < 0) {
            Log::Warning("sequence: an endless loop inside a sequence plays once");
            tween->loops_ = 1;
        }
        if (tween->speedBased_) {
            Log::Warning("sequence: speed-based tweens inside a sequence use their argument as seconds");
            tween->speedBased_ = false;
            tween->duration_ = tween->speed_;
        }
        return true;
    }

    void Place(float start, std::shared_ptr<TweenCore> tween, TweenCallback callback) {
        const float slot = tween ? tween->SlotDuration() : 0.0f;
        if (tween) tween->owner_ = this;
        // upper_bound puts an entry after those with the same start, so simultaneous entries keep
        // the order they were added in.
        auto at = std::upper_bound(entries_.begin(), entries_.end(), start,
                                   [](float s, const Entry& e) { return s < e.start; });
        entries_.insert(at, Entry{start, std::move(tween), std::move(callback)});
        // A callback has a slot of 0. After two appended tweens of 0.3 s the length is 0.6 and
        // lastStart_ is 0.3, so a joined tween runs beside the second one.
        length_ = std::max(length_, start + slot);
        duration_ = length_;
        lastStart_ = start;
    }

    void Shift(float seconds) {
        for (Entry& e : entries_) e.start += seconds;
        length_ += seconds;
        duration_ = length_;
        lastStart_ = 0.0f;
    }

    void Extend(float seconds) {
        // A Join after an interval starts with the interval, not after it: with length 1 and an
        // interval of 0.5, Join lands at 1 and the next Append at 1.5.
        lastStart_ = length_;
        length_ += seconds;
        duration_ = length_;
    }

protected:
    void Startup() override {
        if (speedBased_) {
            Log::Warning("sequence: SetSpeedBased ignored on a sequence");
            speedBased_ = false;
            speed_ = 0.0f;
        }
        duration_ = length_;
    }

    void Apply(float eased, int loop, bool callbacks) override {
        // An ease that overshoots is held at the ends: 1.1 on a length of 2 gives 2.
        const float to = std::clamp(eased * length_, 0.0f, length_);
        if (loop != lastLoop_) {
            if (loop > lastLoop_) {
                // Finish the cycle that ended, then rewind for a restart.
                const bool wasBackward = loopType_ == LoopType::Yoyo && (lastLoop_ & 1);
                // With length 2, going from loop 0 to loop 1 at progress 0.25 first plays to 2, so
                // late callbacks are not lost, then rewinds and plays to 0.5. Odd yoyo passes run
                // backward and so finish at 0; a yoyo needs no rewind, as the next pass begins
                // where the last ended.
                Move(wasBackward ? 0.0f : length_, callbacks);
                if (killed()) return;
                if (loopType_ != LoopType::Yoyo) Rewind();
            } else {
                Rewind();
            }
            lastLoop_ = loop;
        }
        Move(to, callbacks);
    }

    void OnKilled() override {
        // The entries stay in the list here, since a callback that kills the sequence may be
        // running inside Move's loop over them.
        for (Entry& e : entries_) {
            if (e.tween) e.tween->KillSilently();
        }
    }

    void OnRewound() override { cursor_ = -1.0f; }

    void ReleaseResources() override {
        for (Entry& e : entries_) {
            if (e.tween) e.tween->Release();
        }
        entries_.clear();
    }

private:
    struct Entry {
        float start;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        TweenCallback callback;
    };

    void Rewind() {
        Move(0.0f, false);
        cursor_ = -1.0f;  // callbacks at time 0 fire again
    }

    void Move(float to, bool callbacks) {
        if (to >= cursor_) {
            // Starts from the first entry, not from the cursor, so tweens passed within one long
            // step still reach their end. Sorting allows the early exit.
            for (std::size_t i = 0; i < entries_.size(); ++i) {
                Entry& e = entries_[i];
                if (e.start > to) break;
                if (e.tween) {
                    e.tween->Seek(to - e.start, callbacks);
                } else if (callbacks && e.start > cursor_ && e.callback) {
                    e.callback();
                }
                // A callback or child may have killed the sequence, so the walk stops at once.
                if (killed()) return;
            }
        } else {
            for (std::size_t i = entries_.size(); i-- > 0;) {
                Entry& e = entries_[i];
                if (e.tween) {
                    // Tweens that never started are skipped, as they have nothing to undo. One
                    // starting at 0.5 is sought to 0 when the timeline returns to 0.2, not to a
                    // negative time.
                    if (e.tween->started()) e.tween->Seek(std::max(0.0f, to - e.start), callbacks);
                } else if (callbacks && e.start >= to && e.start < cursor_ && e.callback) {
                    e.callback();
                }
                if (killed()) return;
            }
        }
        cursor_ = to;
    }

    std::vector<Entry> entries_;
    float length_ = 0.0f;
    float lastStart_ = 0.0f;
    float cursor_ = -1.0f;  // timeline time last visited; below 0 before the first visit
    int lastLoop_ = 0;
};

}  // namespace detail

namespace {

// Negative, infinite and NaN times all become 0; NaN fails the comparison.
float NonNegative(float seconds) { return seconds > 0.0f && std::isfinite(seconds) ? seconds : 0.0f; }

}  // namespace

Sequence Sequence::Create() {
    auto core = std::make_shared<detail::SequenceCore>();
    Engine::Get().tweens().Add(core);
    return Sequence(core);
}

namespace {

// The sequence behind a handle while it can still be built.
detail::SequenceCore* Building(const std::shared_ptr<detail::TweenCore>& core) {
    // An empty handle or a killed sequence is refused silently; one that has started logs a
    // warning.
    auto* seq = dynamic_cast<detail::SequenceCore*>(core.get());
    if (!seq || seq->killed()) return nullptr;
    if (!seq->fresh()) {
        Log::Warning("sequence: cannot change a sequence that has started");
        return nullptr;
    }
    return seq;
}

}  // namespace

Sequence Sequence::AddAt(Where where, float atTime, const std::shared_ptr<detail::TweenCore>& tween) {
    detail::SequenceCore* seq = Building(core_);
    if (!seq || !seq->Accept(tween)) return *this;
    switch (where) {
        case Where::Append: seq->Place(seq->length(), tween, {}); break;
        case Where::Join: seq->Place(seq->lastStart(), tween, {}); break;
        case Where::Insert: seq->Place(NonNegative(atTime), tween, {}); break;
        case Where::Prepend:
            // The shift comes first to free the opening slot: prepending 0.3 s to a length of 1
            // moves each existing entry 0.3 later and gives 1.3.
            seq->Shift(tween->SlotDuration());
            seq->Place(0.0f, tween, {});
            break;
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) {
    if (auto* seq = Building(core_)) seq->Extend(NonNegative(seconds));
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) {
    if (auto* seq = Building(core_)) seq->Shift(NonNegative(seconds));
    return *this;
}

Sequence Sequence::AppendCallback(TweenCallback callback) {
    if (auto* seq = Building(core_)) seq->Place(seq->length(), nullptr, std::move(callback));
    return *this;
}

Sequence Sequence::InsertCallback(float atTime, TweenCallback callback) {
    if (auto* seq = Building(core_)) seq->Place(NonNegative(atTime), nullptr, std::move(callback));
    return *this;
}

}  // namespace eng
