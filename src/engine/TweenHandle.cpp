/*
 * Forwards the chained calls of tween and sequence handles to the core they share, so copies of a
 * handle all act on the same state. Controllable guards playback calls and turns away tweens held
 * by a sequence; Configurable guards timing setters and also demands that no time has been spent.
 * The other setters test only for a live core, with SetRelative and From also requiring that it
 * has not started. Queries read the core directly, so they still answer after a kill.
 */
#include "engine/TweenHandle.h"

#include "engine/Log.h"
#include "engine/Sequence.h"
#include "engine/Tween.h"
#include "engine/TweenCore.h"

#include <cmath>

namespace eng {
namespace {

// NaN fails the comparison, so it becomes 0 like negative and infinite values.
float Sanitized(float seconds) { return seconds > 0.0f && std::isfinite(seconds) ? seconds : 0.0f; }

}  // namespace

// An empty handle or a killed tween gives null silently; only a tween held by a sequence logs a
// warning, with what naming the refused call.
template <class Self>
detail::TweenCore* TweenHandle<Self>::Controllable(const char* what) const {
    if (!core_ || core_->killed()) return nullptr;
    if (core_->nested()) {
        Log::Warning("tween: {} ignored, the tween is driven by its sequence", what);
        return nullptr;
    }
    return core_.get();
}

template <class Self>
detail::TweenCore* TweenHandle<Self>::Configurable(const char* what) const {
    if (!core_ || core_->killed()) return nullptr;
    // fresh() turns false as soon as part of the delay has elapsed, so timing is locked earlier
    // than started() alone would lock it.
    if (core_->nested() || !core_->fresh()) {
        Log::Warning("tween: {} ignored, the tween has started or belongs to a sequence", what);
        return nullptr;
    }
    return core_.get();
}

template <class Self>
Self TweenHandle<Self>::SetEase(Ease ease) {
    // Allowed while running and inside a sequence: the ease is read at each update, so a change
    // shows from the next one on.
    if (core_ && !core_->killed()) core_->ease_ = ease;
    return self();
}

template <class Self>
Self TweenHandle<Self>::SetDelay(float seconds) {
    if (auto* c = Configurable("SetDelay")) c->delay_ = Sanitized(seconds);
    return self();
}

template <class Self>
Self TweenHandle<Self>::SetLoops(int count, LoopType type) {
    if (auto* c = Configurable("SetLoops")) {
        // Every negative count is stored as -1, and 0 becomes 1.
        c->loops_ = count < 0 ? -1 : std::max(count, 1);
        c->loopType_ = type;
    }
    return self();
}

template <class Self>
Self TweenHandle<Self>::SetUpdate(bool unscaled) {
    if (core_ && !core_->killed()) core_->unscaled_ = unscaled;
    return self();
}

template <class Self>
Self TweenHandle<Self>::SetRelative(bool relative) {
    if (!core_ || core_->killed()) return self();
    // Tests started() rather than fresh(), so the flag can still change during the delay or inside
    // a sequence that has not started this tween.
    if (core_->started()) {
        Log::Warning("tween: SetRelative ignored, the tween has started");
        return self();
    }
    core_->relative_ = relative;
    if (core_->from_) core_->ResolveFrom();  // the from value moves with the flag
    return self();
}

template <class Self>
Self TweenHandle<Self>::From() {
    if (!core_ || core_->killed()) return self();
    if (core_->started()) {
        Log::Warning("tween: From ignored, the tween has started");
        return self();
    }
    if (core_->TargetLost()) return self();
    const bool was = core_->from_;
    // The flag is set before ResolveFrom because value tweens read it while resolving start and
    // end; it is put back when the kind of tween refuses.
    core_->from_ = true;
    if (!core_->ResolveFrom()) {
        core_->from_ = was;
        Log::Warning("tween: From is not supported by this kind of tween");
    }
    return self();
}

template <class Self>
Self TweenHandle<Self>::SetSpeedBased(bool speedBased) {
    auto* c = Configurable("SetSpeedBased");
    // Repeating the current setting must do nothing: a second call with true would move the
    // emptied duration_ over the speed and leave 0.
    if (!c || c->speedBased_ == speedBased) return self();
    if (speedBased) {
        // A duration argument of 5 becomes a speed of 5 units per second, and duration_ stays 0
        // until Begin works it out from the distance.
        c->speed_ = c->duration_;
        c->duration_ = 0.0f;
    } else {
        c->duration_ = c->speed_;
        c->speed_ = 0.0f;
    }
    c->speedBased_ = speedBased;
    return self();
}

template <class Self>
Self TweenHandle<Self>::SetId(std::string id) {
    // The id lives in the callbacks block, which is created here if needed and goes away with
    // Release, after which HasId no longer matches.
    if (core_ && !core_->killed()) core_->callbacks().id = std::move(id);
    return self();
}

template <class Self>
Self TweenHandle<Self>::SetTarget(Object* target) {
    if (!core_ || core_->killed()) return self();
    if (target) {
        core_->target_ = target->Anchor();
    } else {
        // Without an anchor TargetLost is false, so the tween is no longer ended by the loss of an
        // object, and TargetIs matches nothing.
        core_->target_.reset();
    }
    return self();
}

template <class Self>
Self TweenHandle<Self>::SetAutoKill(bool autoKill) {
    if (core_ && !core_->killed()) core_->autoKill_ = autoKill;
    return self();
}

template <class Self>
Self TweenHandle<Self>::SetCallback(detail::TweenEvent event, TweenCallback callback) {
    if (core_ && !core_->killed()) core_->SetCallback(event, std::move(callback));
    return self();
}

// Runs once in a tween's life, since Restart does not begin it again.
template <class Self>
Self TweenHandle<Self>::OnStart(TweenCallback callback) {
    return SetCallback(detail::TweenEvent::Start, std::move(callback));
}

template <class Self>
Self TweenHandle<Self>::OnUpdate(TweenCallback callback) {
    return SetCallback(detail::TweenEvent::Update, std::move(callback));
}

// Runs after OnUpdate, and for the last cycle before OnComplete.
template <class Self>
Self TweenHandle<Self>::OnStepComplete(TweenCallback callback) {
    return SetCallback(detail::TweenEvent::StepComplete, std::move(callback));
}

template <class Self>
Self TweenHandle<Self>::OnComplete(TweenCallback callback) {
    return SetCallback(detail::TweenEvent::Complete, std::move(callback));
}

// Skipped when the target is gone, because the tween then ends through KillSilently.
template <class Self>
Self TweenHandle<Self>::OnKill(TweenCallback callback) {
    return SetCallback(detail::TweenEvent::Kill, std::move(callback));
}

template <class Self>
bool TweenHandle<Self>::IsActive() const {
    return core_ && !core_->killed();
}

template <class Self>
bool TweenHandle<Self>::IsPlaying() const {
    return core_ && core_->playing();
}

// Stays true after an automatic kill, as killing does not clear the flag.
template <class Self>
bool TweenHandle<Self>::IsComplete() const {
    return core_ && core_->complete();
}

template <class Self>
float TweenHandle<Self>::Elapsed(bool includeLoops) const {
    if (!core_) return 0.0f;
    double e = core_->elapsed_;
    if (!includeLoops && core_->duration_ > 0.0f) {
        // The loop is held at the last one so a finished tween reports a full cycle: 3 loops of 2
        // seconds, done at 6, give 6 - 2 * 2 = 2 instead of 0.
        const int loop = core_->loops_ >= 0 ? std::min(core_->completedLoops_, core_->loops_ - 1)
                                            : core_->completedLoops_;
        e -= static_cast<double>(loop) * core_->duration_;
    }
    return static_cast<float>(e);
}

template <class Self>
float TweenHandle<Self>::Duration(bool includeLoops) const {
    if (!core_) return 0.0f;
    return includeLoops ? static_cast<float>(core_->TotalDuration()) : core_->duration_;
}

template <class Self>
int TweenHandle<Self>::CompletedLoops() const {
    return core_ ? core_->completedLoops_ : 0;
}

template <class Self>
Self TweenHandle<Self>::Play() {
    // Only lifts a pause. A completed tween stays still until Restart or Goto takes it back from
    // its end.
    if (auto* c = Controllable("Play")) c->playing_ = true;
    return self();
}

template <class Self>
Self TweenHandle<Self>::Pause() {
    if (auto* c = Controllable("Pause")) c->playing_ = false;
    return self();
}

template <class Self>
Self TweenHandle<Self>::Restart() {
    if (auto* c = Controllable("Restart")) c->Restart();
    return self();
}

template <class Self>
Self TweenHandle<Self>::Goto(float time, bool andPlay) {
    if (auto* c = Controllable("Goto")) c->Goto(time, andPlay);
    return self();
}

template <class Self>
void TweenHandle<Self>::Kill(bool complete) {
    if (auto* c = Controllable("Kill")) c->Kill(complete);
}

template <class Self>
void TweenHandle<Self>::Complete() {
    if (auto* c = Controllable("Complete")) c->Complete();
}

// The member definitions are in this source file, so each handle type needs its instantiation
// here; another Self without one would fail to link.
template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

}  // namespace eng
