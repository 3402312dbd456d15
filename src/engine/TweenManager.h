#pragma once
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace eng {

class Object;
namespace detail {
class TweenCore;
}

// Owns every running tween and runs them once per frame, after the routines. Tweens made during
// an update get their first update in the next one; killed tweens leave the list during an update,
// so a tween may kill itself or others from its callbacks. Reach it as Engine::Get().tweens();
// game code normally uses the DO... functions and the Tweens helpers instead.
class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Advances each tween by the delta of its time kind (scaled unless SetUpdate(true)).
    void Update(float scaledDelta, float unscaledDelta);
    // Kills every tween without callbacks.
    void Clear();

    void Add(std::shared_ptr<detail::TweenCore> tween);

    // Return how many tweens they reached; complete also jumps them to their end first.
    int Kill(const Object* target, bool complete);
    int KillById(std::string_view id, bool complete);
    int KillAll(bool complete);
    int Complete(const Object* target);

    // Tweens alive at the top level (sequence children not counted), paused ones included.
    std::size_t ActiveCount() const;
    std::size_t PlayingCount() const;
    std::size_t CountOf(const Object* target) const;

private:
    // Calls f on each live top-level tween; f may run callbacks that add or kill tweens.
    template <class F>
    int ForEachLive(F&& f);
    template <class F>
    std::size_t CountIf(F&& f) const;

    std::vector<std::shared_ptr<detail::TweenCore>> active_;
    std::vector<std::shared_ptr<detail::TweenCore>> pending_;
};

}  // namespace eng
