#pragma once
#include "engine/Component.h"

namespace eng {
class GameObject;
class Image;
class Text;
}  // namespace eng

// What the player sees of a rewarded video in the windowed game: a full-screen picture above every
// panel (it takes every tap) with the seconds left, a progress bar and a skip button that closes
// the video early. It shows itself while the ad network plays a video and hides after.
class AdVideoOverlay : public eng::Component {
public:
    // Above every panel layer, the consent screen's included.
    static constexpr int kSortingOrder = 30000;

    // A persistent canvas holding the overlay, the one there is when it exists.
    static AdVideoOverlay* Create();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    bool showing() const;
    // "5 秒": whole seconds left, rounded up.
    const eng::Text* countdown() const { return countdown_; }
    const eng::GameObject* skipButton() const { return skip_; }

private:
    inline static AdVideoOverlay* inst_ = nullptr;

    eng::GameObject* video_ = nullptr;
    eng::GameObject* skip_ = nullptr;
    eng::Text* countdown_ = nullptr;
    eng::Image* progress_ = nullptr;
    int shownSeconds_ = -1;
};
