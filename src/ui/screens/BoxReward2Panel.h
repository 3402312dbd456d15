#pragma once
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "engine/Tween.h"
#include "model/BoxReward.h"
#include "ui/BasePanel.h"

#include <optional>
#include <string_view>
#include <vector>

namespace eng {
class Button;
class Image;
class RectTransform;
}  // namespace eng
class ADButton;
class GamePanel;

// The slot box's reward reel, opened when the slime eats a slot box: seven rewards scroll past
// endlessly, fast for 2 s, slowing over 1 s, and stop on the first item that reaches the middle
// after that. Then the player takes the reward (Close) or, for the video "rewardbox", takes it
// twice over and grows one size level (Get). The game's timer and steering are held while it is
// open.
//
// The stop is found where an item's centre crosses the middle between two frames (and snapped
// there), so the reel stops at any frame rate. One choice, paid once; while the video is out
// nothing else is taken, and an answer that comes after the panel went pays nothing. A boss
// stage that begins while it is open closes it (paying the plain take of a stopped reel). A box
// eaten while it is open re-shows it; that box's own reel follows once this one is taken.
class BoxReward2Panel : public BasePanel {
public:
    static constexpr std::string_view kTypeName{"BoxReward2Panel"};
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr std::string_view kPlacement{"rewardbox"};
    static constexpr int kItems = 7;
    static constexpr float kBaseSpeed = 500.0f;   // units per second at Scale 1
    static constexpr float kWrapAt = -250.0f;     // strip position that moves two items round
    static constexpr float kFastSeconds = 2.0f;
    static constexpr float kSlowingSeconds = 1.0f;
    static constexpr float kSlowSeconds = 1.0f;   // at the low speed before stopping is allowed
    static constexpr float kFastScale = 3.0f;
    static constexpr float kSlowScale = 0.25f;

    eng::Ref<::ADButton> GetBtn;                // "Root/Get": the video take
    eng::Ref<eng::Image> RootImg;               // "Root"
    eng::Ref<eng::Image> IconImg;               // "Root/Icon"
    eng::Ref<eng::Button> CloseBtn;             // "Root/Close": the plain take
    eng::Ref<eng::Image> ViewportImg;           // "Root/Scroll View/Viewport"
    eng::Ref<eng::Image> RewardItemImg;         // ".../Viewport/Content/RewardItem": template and first item
    eng::Ref<eng::RectTransform> ContentTra;    // "Root/Scroll View/Viewport/Content"
    std::vector<BoxReward> BoxRewards;          // reel order
    std::vector<eng::Ref<eng::RectTransform>> Children;  // strip order, leftmost first
    int Index = 0;            // reel index of the last placed item
    float Scale = 0;          // speed factor
    bool IsStartSelect = false;
    bool IsFinish = false;
    int CurrentIndex = 0;     // reel index of the item it stopped on
    float Width = 170.0f;     // item pitch
    float ReplaceX = 340.0f;

    // The seven rewards in reel order.
    static std::vector<BoxReward> Rewards();

    void Init() override;
    void GetBtnCB();
    void CloseBtnCB() override;
    void Close() override;
    void Show() override;

    // The reward the reel stopped on (reel index modulo seven).
    const BoxReward& CurrentReward() const;
    bool IsVideoPending() const { return videoPending_; }
    // The strip's horizontal position (0 as built; wraps between kWrapAt and kWrapAt + ReplaceX).
    float StripX() const { return stripX_; }

protected:
    void Update() override;

private:
    void BuildReel(int start);
    // Shows reward number (index mod 7) on the item and names it after index.
    void SetItem(eng::RectTransform& item, int index);
    void LayOut();
    // Item i's centre from the middle of the viewport, in the viewport's units.
    float OffsetFromMiddle(const eng::RectTransform& item) const;
    void Stop(eng::RectTransform& item, float offset);
    eng::Routine ISelect();
    // Closes the panel and pays the stopped reward times multiple, once.
    void Take(float multiple, bool levelUp);
    void HoldGame();
    void ReleaseGame();

    float stripX_ = 0;
    bool taken_ = false;
    bool videoPending_ = false;
    bool holding_ = false;
    bool shown_ = false;
    int waitingReels_ = 0;  // boxes eaten while this reel was open
    eng::Ref<GamePanel> hud_;
    eng::Ref<eng::Button> getButton_;
    eng::Signal<>::Id getClick_ = 0;
    eng::Signal<>::Id closeClick_ = 0;
    eng::Tween slowing_;
};
