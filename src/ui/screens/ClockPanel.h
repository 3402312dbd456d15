#pragma once
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "ui/PopupPanel.h"

#include <string_view>

namespace eng {
class Button;
}  // namespace eng
class ADButton;
class GamePanel;

// The clock prompt, opened when the slime touches the clock pickup: 10 more seconds for the
// rewarded video "clock", or "No". While it is open the HUD's timer is paused, the slime does not
// steer and the showcase shows the clock.
//
// It pauses and stops through the HUD's counters and lets go of them exactly once, however it
// closes (its buttons, the dimmer, or another panel closing it). While its video is pending it
// does not close.
class ClockPanel : public PopupPanel {
public:
    static constexpr std::string_view kTypeName{"ClockPanel"};
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr std::string_view kPlacement{"clock"};

    eng::Ref<::ADButton> ADBtn;   // "Root/ADButton"
    eng::Ref<eng::Button> NoBtn;  // "Root/No"

    void Init() override;
    void ADButtonBtnCB();
    void NoBtnCB();
    void CloseBtnCB() override;
    void Close() override;

    bool IsVideoPending() const { return videoPending_; }

private:
    // Takes the clock off the map for this game.
    static void HideClock();

    bool videoPending_ = false;
    bool holding_ = false;  // holds a pause and a steering stop of hud_
    eng::Ref<GamePanel> hud_;
    eng::Ref<eng::Button> videoButton_;
    eng::Signal<>::Id videoClick_ = 0;
    eng::Signal<>::Id noClick_ = 0;
};
