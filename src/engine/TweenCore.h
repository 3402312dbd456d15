#pragma once
#include "engine/Ease.h"
#include "engine/Object.h"
#include "engine/TweenTypes.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

template <class Self>
class TweenHandle;
class TweenManager;

namespace detail {

enum class TweenEvent : unsigned char { Start, Update, StepComplete, Complete, Kill };

// Rarely set, so kept out of the hot part of the tween.
struct TweenCallbacks {
    std::array<TweenCallback, 5> slots;
    std::string id;
    unsigned char firing = 0;    // bit per event whose callback is running
    unsigned char replaced = 0;  // set again while running: keep the new one
};

// State and timing of one tween or sequence; subclasses read start values and apply the eased
// fraction. Handles, the manager and sequences drive it. Time is kept as the position inside the
// loops (delay excluded) in double so long infinite loops keep their precision.
class TweenCore {
public:
    TweenCore(Object* target, float duration);
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Top level, once per frame: delay, start, loops, auto kill.
    void Advance(float dt);
    // Inside a sequence: time since the start of this tween's slot, its delay included.
    void Seek(float time, bool callbacks);

    void Kill(bool complete);
    // Ends without callbacks: the target is gone or everything is cleared.
    void KillSilently();
    void Complete();
    void Restart();
    void Goto(float time, bool andPlay);
    // Drops callbacks and owned children once the tween is out of every update list.
    void Release();

    bool killed() const { return killed_; }
    bool started() const { return started_; }
    bool complete() const { return complete_; }
    bool playing() const { return playing_ && !complete_ && !killed_; }
    bool unscaled() const { return unscaled_; }
    bool nested() const { return owner_ != nullptr; }
    bool fresh() const { return !started_ && delayElapsed_ == 0.0f && !killed_; }
    bool TargetIs(const Object* object) const { return object && target_ && target_->object == object; }
    bool HasId(std::string_view id) const { return callbacks_ && callbacks_->id == id; }
    TweenCore* owner() const { return owner_; }
    float delay() const { return delay_; }
    float cycleDuration() const { return duration_; }
    int loops() const { return loops_; }
    double TotalDuration() const;
    // Length of the slot a sequence gives this tween: delay plus every loop.
    float SlotDuration() const { return delay_ + static_cast<float>(TotalDuration()); }

protected:
    // Reads start values at the moment the tween starts.
    virtual void Startup() = 0;
    virtual void Apply(float eased, int loop, bool callbacks) = 0;
    // Size of the change, for speed-based tweens: units, or degrees for rotations. Negative when
    // the kind of tween has no such size (punches, shakes, sequences).
    virtual float Distance() const { return -1.0f; }
    // From(): reads the current value as the end now and jumps to the start. False when unsupported.
    virtual bool ResolveFrom() { return false; }
    virtual void OnKilled() {}
    virtual void OnRewound() {}
    virtual void ReleaseResources() {}

    bool TargetLost() const { return target_ && !target_->object; }
    void Fire(TweenEvent event) {
        if (callbacks_) FireSet(event);
    }
    TweenCallbacks& callbacks();
    // A callback may replace or clear itself while it runs.
    void SetCallback(TweenEvent event, TweenCallback callback);

    // Relative and from flags are read by value tweens when they resolve start and end.
    bool relative_ = false;
    bool from_ = false;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = kDefaultEase;

private:
    template <class Self>
    friend class eng::TweenHandle;
    friend class eng::TweenManager;
    friend class SequenceCore;

    void FireSet(TweenEvent event);
    bool Begin();
    void SetElapsed(double elapsed, bool callbacks);
    void CompleteNow();

    double elapsed_ = 0.0;
    double cycleStart_ = 0.0;       // start of cycle_, cached to skip divisions
    double inverseDuration_ = 0.0;  // 0 until the cache is filled
    float duration_ = 0.0f;      // one cycle
    float delay_ = 0.0f;
    float delayElapsed_ = 0.0f;
    float speed_ = 0.0f;         // speed-based: units per second, duration found at start
    int loops_ = 1;              // negative: infinite
    int completedLoops_ = 0;
    int cycle_ = 0;
    bool unscaled_ = false;
    bool speedBased_ = false;
    bool autoKill_ = true;
    bool playing_ = true;
    bool delayDone_ = false;
    bool started_ = false;
    bool applied_ = false;
    bool complete_ = false;
    bool killed_ = false;
    TweenCore* owner_ = nullptr;  // the sequence that holds this tween
    std::shared_ptr<Anchor> target_;
    std::unique_ptr<TweenCallbacks> callbacks_;
};

}  // namespace detail
}  // namespace eng
