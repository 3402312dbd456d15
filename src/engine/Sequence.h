#pragma once
#include "engine/Tween.h"
#include "engine/TweenHandle.h"

namespace eng {

// A timeline of tweens and callbacks played as one tween. Added tweens belong to the sequence:
// they are no longer updated on their own and read their start values when the sequence first
// reaches them, so DOMoveY(up) then DOMoveY(down) on one object chain. Build it in the frame it is
// created; a sequence that has started cannot take more. Its ease applies to the whole timeline
// and is Linear unless set. Endless loops inside a sequence play once; speed-based children use
// their duration argument as seconds.
//
//     Sequence s = Sequence::Create();
//     s.Append(DOMoveY(t, 2, 0.3f)).Append(DOMoveY(t, 0, 0.3f)).Join(DOScale(t, 1.2f, 0.3f));
//     s.AppendCallback([] { Land(); }).SetLoops(-1, LoopType::Yoyo);
class Sequence final : public TweenHandle<Sequence> {
public:
    using TweenHandle::TweenHandle;

    // A new empty sequence, running from the next tween update.
    static Sequence Create();

    // At the end of the timeline.
    template <class S>
    Sequence Append(const TweenHandle<S>& tween) { return AddAt(Where::Append, 0.0f, tween.core()); }
    // At the start of the tween, interval or callback added last by Append or Insert.
    template <class S>
    Sequence Join(const TweenHandle<S>& tween) { return AddAt(Where::Join, 0.0f, tween.core()); }
    template <class S>
    Sequence Insert(float atTime, const TweenHandle<S>& tween) {
        return AddAt(Where::Insert, atTime, tween.core());
    }
    // At the start, pushing everything else later.
    template <class S>
    Sequence Prepend(const TweenHandle<S>& tween) { return AddAt(Where::Prepend, 0.0f, tween.core()); }
    Sequence AppendInterval(float seconds);
    Sequence PrependInterval(float seconds);
    Sequence AppendCallback(TweenCallback callback);
    Sequence InsertCallback(float atTime, TweenCallback callback);

private:
    enum class Where { Append, Join, Insert, Prepend };
    Sequence AddAt(Where where, float atTime, const std::shared_ptr<detail::TweenCore>& tween);
};

}  // namespace eng
