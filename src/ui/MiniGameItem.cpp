/*
 * Runs one side-game entry, from counting rewarded videos to entering the scene. Init binds the
 * widgets and both buttons, and Refresh shows either the video button or the Enter button. A video
 * request goes out through ADButtonBtnCB and comes back in OnVideo, which counts it, saves and
 * redraws.
 */
#include "ui/MiniGameItem.h"

#include "core/Const.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/WidgetLookup.h"
#include "model/BaseMiniGameModel.h"
#include "model/DataContral.h"
#include "ui/ADButton.h"
#include "ui/UIRoot.h"
#include "ui/screens/LoadPanel.h"
#include "ui/screens/MainPanel.h"
#include "ui/screens/MiniGamePanel.h"
#include "ui/screens/ScreenTemplates.h"

#include <string>

void MiniGameItem::Init(BaseMiniGameModel* model) {
    // Must come before the lookups below replace the button references, or a repeated Init would
    // leave the old listeners attached.
    Unbind();
    Model = model;
    using eng::WidgetLookup;
    const eng::Transform& t = *transform();
    adButton_ = WidgetLookup::Find<eng::Button>(t, "ADButton");
    IconImg = WidgetLookup::Find<eng::Image>(t, "Icon");
    NameTmp = WidgetLookup::Find<eng::Text>(t, "Name");
    EnterBtn = WidgetLookup::Find<eng::Button>(t, "Enter");
    ADScaleTmp = WidgetLookup::Find<eng::Text>(t, "ADButton/ADScale");
    if (adButton_) {
        ADButtonBtn = ScreenTemplates::Widget<ADButton>(*adButton_->gameObject());
        adClick_ = adButton_->onClick.AddListener([this] { ADButtonBtnCB(); });
    }
    if (EnterBtn) enterClick_ = EnterBtn->onClick.AddListener([this] { EnterBtnCB(); });
    Refresh();
}

void MiniGameItem::Refresh() {
    const bool unlocked = Model && Model->IsUnlock();
    if (adButton_) adButton_->gameObject()->SetActive(!unlocked);
    if (EnterBtn) EnterBtn->gameObject()->SetActive(unlocked);
    if (!unlocked && Model && ADScaleTmp) {
        ADScaleTmp->set_text(std::to_string(Model->RemainADNum()) + " / " + std::to_string(Model->NeedADNum()));
    }
}

void MiniGameItem::ADButtonBtnCB() {
    if (!Model || !ADButtonBtn || videoPending_ || Model->IsUnlock()) return;
    // Set before the request, so that a callback arriving during the call itself can still clear
    // it in OnVideo.
    videoPending_ = true;
    const std::string placement = Model->GameType == MiniGameType::Run ? "rungame" : "";
    // The callback holds a Ref rather than a bare this, because the video can outlast the entry.
    ADButtonBtn->ShowRewardAD(placement, [self = eng::Ref<MiniGameItem>(this)](bool watched) {
        if (self) self->OnVideo(watched);  // an entry that went counts nothing
    });
}

void MiniGameItem::OnVideo(bool watched) {
    videoPending_ = false;
    // The state is checked again because it may have changed while the video ran; an unlocked game
    // takes no further count.
    if (!watched || !Model || Model->IsUnlock()) return;
    Model->AddADNum();
    // Saved at once after counting, before the display is touched, so a watched video does not
    // wait for a later save.
    DataContral::SaveData();
    Refresh();
}

void MiniGameItem::EnterBtnCB() {
    if (!Model || !Model->IsUnlock()) return;
    // Only the Run type has a scene to enter here; for other types the tap does nothing.
    if (Model->GameType != MiniGameType::Run) return;
    eng::Engine& engine = eng::Engine::Get();
    // Without the side game's scene the player would be left with no screen at all.
    if (!engine.HasScene(Const::RunScene)) {
        eng::Log::Error("MiniGameItem: there is no scene '{}' to enter", Const::RunScene);
        return;
    }
    // The main screens are closed and the loading panel is put up before the scene load is
    // requested. A missing UIRoot skips only the panels, not the load.
    if (UIRoot* ui = UIRoot::Inst) {
        ui->Close<MainPanel>(true);
        ui->Close<MiniGamePanel>(true);
        if (LoadPanel* load = ui->Add<LoadPanel>()) load->Show(kLoadSeconds, nullptr);
    }
    engine.LoadScene(Const::RunScene);
}

void MiniGameItem::Unbind() {
    if (adButton_) adButton_->onClick.RemoveListener(adClick_);
    if (EnterBtn) EnterBtn->onClick.RemoveListener(enterClick_);
    adButton_ = nullptr;
}

void MiniGameItem::OnDestroy() { Unbind(); }
