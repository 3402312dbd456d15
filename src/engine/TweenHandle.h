#pragma once
#include "engine/Ease.h"
#include "engine/TweenTypes.h"

#include <memory>
#include <string>

namespace eng {

class Object;
namespace detail {
class TweenCore;
enum class TweenEvent : unsigned char;
}

// Shared surface of Tween and Sequence handles. A handle points at the tween's state; once the
// tween is killed every call on it does nothing and queries report the last state. Setters return
// the handle so they chain: DOMove(t, p, 1).SetEase(Ease::OutBack).SetLoops(2, LoopType::Yoyo).
template <class Self>
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

    Self SetEase(Ease ease);
    // Seconds before the tween starts (and reads its start values).
    Self SetDelay(float seconds);
    // count < 0 loops forever; 0 is taken as 1.
    Self SetLoops(int count, LoopType type = LoopType::Restart);
    // Unscaled tweens ignore Time::timeScale, so they run while the game is paused.
    Self SetUpdate(bool unscaled);
    // The end value is an offset from the start value.
    Self SetRelative(bool relative = true);
    // Plays from the given value to the current one: reads the current value at once and jumps.
    Self From();
    // The duration argument becomes a speed in units (or degrees) per second.
    Self SetSpeedBased(bool speedBased = true);
    Self SetId(std::string id);
    Self SetTarget(Object* target);
    // Off: the tween stays after completing, for Restart; Kill it when done.
    Self SetAutoKill(bool autoKill = true);
    Self OnStart(TweenCallback callback);
    Self OnUpdate(TweenCallback callback);
    Self OnStepComplete(TweenCallback callback);
    Self OnComplete(TweenCallback callback);
    Self OnKill(TweenCallback callback);

    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Seconds played since the start (after the delay), across loops or inside the current one.
    float Elapsed(bool includeLoops = true) const;
    // One cycle or all loops (infinite for endless loops); delay excluded. A speed-based tween
    // knows its duration only once it has started: 0 before.
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;

    Self Play();
    Self Pause();
    // Back to the start value, delay again, then playing.
    Self Restart();
    // Jumps to a time (after the delay, across loops); pauses unless andPlay.
    Self Goto(float time, bool andPlay = false);
    // complete: jump to the end first (OnComplete runs). OnKill runs in both cases.
    void Kill(bool complete = false);
    // Jumps to the end; nothing for endless loops.
    void Complete();

    const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

protected:
    Self self() const { return Self(core_); }
    Self SetCallback(detail::TweenEvent event, TweenCallback callback);
    // The core when it can still be driven; warns about tweens owned by a sequence.
    detail::TweenCore* Controllable(const char* what) const;
    // The core while its timing may still change: not started and not in a sequence.
    detail::TweenCore* Configurable(const char* what) const;

    std::shared_ptr<detail::TweenCore> core_;
};

}  // namespace eng
