/*
 * Offers extra time for a video while holding the game still. Init takes the hold, wires the two
 * buttons and swaps the drawn clock for the showcase's. Both answers take the clock off the map
 * and go through CloseBtnCB, which refuses while videoPending_ is set. Close undoes what Init did,
 * with holding_ recording which kind of hold was taken.
 */
#include "ui/screens/ClockPanel.h"

#include "engine/Button.h"
#include "engine/RawImage.h"
#include "engine/WidgetLookup.h"
#include "game/MainGameControl.h"
#include "game/PlayerMoveContral.h"
#include "present/ShowContral.h"
#include "ui/ADButton.h"
#include "ui/UIRoot.h"
#include "ui/screens/GamePanel.h"
#include "ui/screens/ScreenTemplates.h"

void ClockPanel::Init() {
    PopupPanel::Init();
    hud_ = UIRoot::Inst ? UIRoot::Inst->Get<GamePanel>() : nullptr;
    if (GamePanel* hud = hud_.get()) {
        hud->StopSteering();
        hud->Pause();
        holding_ = true;
    } else if (PlayerMoveContral::Inst) {
        // Without a HUD there are no counters to hold, so movement is stopped directly; Close
        // picks the matching release by holding_.
        PlayerMoveContral::Inst->Stop();
    }

    const eng::Transform& t = *transform();
    if (eng::Transform* video = eng::WidgetLookup::Find(t, "Root/ADButton")) {
        ADBtn = ScreenTemplates::Widget<::ADButton>(*video->gameObject());
        videoButton_ = ADBtn->Btn;
        if (videoButton_) videoClick_ = videoButton_->onClick.AddListener([this] { ADButtonBtnCB(); });
    }
    NoBtn = eng::WidgetLookup::Find<eng::Button>(t, "Root/No");
    if (NoBtn) noClick_ = NoBtn->onClick.AddListener([this] { NoBtnCB(); });
    // The showcase's turning clock over the drawn one, when the rig is there.
    if (ShowContral* show = ShowContral::Inst) {
        show->ShowClock();
        if (auto* view = eng::WidgetLookup::Find<eng::RawImage>(t, "Root/Show")) {
            view->set_renderTexture(show->ShowTexture());
            view->gameObject()->SetActive(true);
        }
        if (eng::Transform* drawn = eng::WidgetLookup::Find(t, "Root/Clock")) drawn->gameObject()->SetActive(false);
    }
}

void ClockPanel::HideClock() {
    if (MainGameControl::Inst) MainGameControl::Inst->HideClock(false);
}

void ClockPanel::ADButtonBtnCB() {
    if (videoPending_ || !ADBtn) return;
    videoPending_ = true;
    ADBtn->ShowRewardAD(std::string(kPlacement), [self = eng::Ref<ClockPanel>(this)](bool watched) {
        if (!self) return;  // the prompt went meanwhile
        // Must be cleared before CloseBtnCB below, which would otherwise return without closing.
        self->videoPending_ = false;
        // A video that was not watched leaves the prompt open.
        if (!watched) return;
        if (GamePanel* hud = self->hud_.get()) hud->SetTime(GamePanel::kClockRewardValue);
        HideClock();
        self->CloseBtnCB();
    });
}

void ClockPanel::NoBtnCB() {
    if (videoPending_) return;
    HideClock();
    CloseBtnCB();
}

void ClockPanel::CloseBtnCB() {
    // Guards every close that comes through this callback, so the panel stays until the video has
    // answered.
    if (videoPending_) return;
    if (UIRoot::Inst) UIRoot::Inst->Close<ClockPanel>(true);
}

void ClockPanel::Close() {
    if (videoButton_) videoButton_->onClick.RemoveListener(videoClick_);
    if (NoBtn) NoBtn->onClick.RemoveListener(noClick_);
    videoButton_ = nullptr;
    NoBtn = nullptr;
    if (ShowContral::Inst) ShowContral::Inst->HideAll();
    // The flag is cleared before releasing, so the HUD's counters are let go once, and the HUD may
    // already be gone by then.
    if (holding_) {
        holding_ = false;
        if (GamePanel* hud = hud_.get()) {
            hud->Restore();
            hud->ReleaseSteering();
        }
    } else if (PlayerMoveContral::Inst) {
        PlayerMoveContral::Inst->Play();
    }
    PopupPanel::Close();
}
