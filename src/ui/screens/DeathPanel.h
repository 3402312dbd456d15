#pragma once
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "ui/PopupPanel.h"

#include <functional>
#include <string_view>

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng
class ADButton;

// The time-out prompt: when the timer first runs out it offers kExtraTime more seconds for the
// rewarded video "addtime". A watched video closes it with Result true (the game goes on); the
// close button, the dimmer or a failed video close it with false (the boss stage begins).
//
// While the video is pending nothing closes the prompt, and FinishCB hears one answer only.
class DeathPanel : public PopupPanel {
public:
    static constexpr std::string_view kTypeName{"DeathPanel"};
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr std::string_view kPlacement{"addtime"};

    eng::Ref<::ADButton> AddTimeBtn;   // "Root/AddTime"
    eng::Ref<eng::Image> RootImg;      // "Root"
    eng::Ref<eng::Text> TimeTmp;       // "Root/Time"
    eng::Ref<eng::Button> CloseBtn;    // "Root/Close"
    std::function<void(bool)> FinishCB;
    bool Result = false;

    void Init() override;
    // Sets the finish callback (the controller, right after opening the prompt).
    void Init(std::function<void(bool)> cb);
    void AddTimeBtnCB();
    void CloseBtnCB() override;
    void Close() override;

    bool IsVideoPending() const { return videoPending_; }

private:
    bool videoPending_ = false;
    bool finished_ = false;
    eng::Ref<eng::Button> addTimeButton_;
    eng::Signal<>::Id addTimeClick_ = 0;
    eng::Signal<>::Id closeClick_ = 0;
};
