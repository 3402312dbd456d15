/*
 * Brings the time-out prompt from its buttons to a single answer. The video button sets
 * videoPending_ and waits; the video's callback stores the outcome in Result and then takes the
 * same path as the close button, CloseBtnCB. That method hands Result to FinishCB and asks UIRoot
 * to close the panel. The Init overload that takes the callback has to run before an answer is
 * given, or no one hears it.
 */
#include "ui/screens/DeathPanel.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/WidgetLookup.h"
#include "ui/ADButton.h"
#include "ui/UIRoot.h"
#include "ui/screens/ScreenTemplates.h"

#include <utility>

void DeathPanel::Init() {
    PopupPanel::Init();
    const eng::Transform& t = *transform();
    RootImg = eng::WidgetLookup::Find<eng::Image>(t, "Root");
    TimeTmp = eng::WidgetLookup::Find<eng::Text>(t, "Root/Time");
    CloseBtn = eng::WidgetLookup::Find<eng::Button>(t, "Root/Close");
    if (CloseBtn) closeClick_ = CloseBtn->onClick.AddListener([this] { CloseBtnCB(); });
    if (eng::Transform* video = eng::WidgetLookup::Find(t, "Root/AddTime")) {
        AddTimeBtn = ScreenTemplates::Widget<::ADButton>(*video->gameObject());
        addTimeButton_ = AddTimeBtn->Btn;
        if (addTimeButton_) addTimeClick_ = addTimeButton_->onClick.AddListener([this] { AddTimeBtnCB(); });
    }
}

void DeathPanel::Init(std::function<void(bool)> cb) { FinishCB = std::move(cb); }

void DeathPanel::AddTimeBtnCB() {
    if (videoPending_ || finished_) return;
    StopAllRoutines();
    if (!AddTimeBtn) {
        eng::Log::Error("DeathPanel: no video button, the extra time cannot be offered");
        // Result is still false here, so the caller gets a refusal and is not left waiting.
        CloseBtnCB();
        return;
    }
    videoPending_ = true;
    AddTimeBtn->ShowRewardAD(std::string(kPlacement), [self = eng::Ref<DeathPanel>(this)](bool watched) {
        if (!self) return;  // the prompt went meanwhile
        // Must be cleared before CloseBtnCB, which returns at once while a video is pending.
        self->videoPending_ = false;
        self->Result = watched;
        self->CloseBtnCB();
    });
}

void DeathPanel::CloseBtnCB() {
    // The video's answer closes the prompt; until it comes, the prompt stays.
    if (videoPending_ || finished_) return;
    // Set before the callback runs, so a close that the callback itself triggers on this panel
    // returns early.
    finished_ = true;
    if (FinishCB) {
        // The callback may close other panels; this one is closed after it, once.
        std::function<void(bool)> cb = std::move(FinishCB);
        // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
        FinishCB = nullptr;
        cb(Result);
    }
    if (UIRoot::Inst) UIRoot::Inst->Close<DeathPanel>(true);
}

void DeathPanel::Close() {
    if (CloseBtn) CloseBtn->onClick.RemoveListener(closeClick_);
    if (addTimeButton_) addTimeButton_->onClick.RemoveListener(addTimeClick_);
    CloseBtn = nullptr;
    addTimeButton_ = nullptr;
    PopupPanel::Close();
}
