/*
 * Presents one skin with its bonuses and gives it to the player, already worn, after a watched
 * video. Init() wires the widgets and then calls Init(int) with the last unlocked skin; a later
 * call with another id replaces the model and the texts. GetBtnCB() starts the video, and its
 * callback unlocks, selects and puts on the skin before it closes the panel. videoPending_ blocks
 * closing by button and a second request, while taken_ lets the reward through once.
 */
#include "ui/screens/NewSkinPanel.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RawImage.h"
#include "engine/Text.h"
#include "engine/WidgetLookup.h"
#include "model/DataContral.h"
#include "model/SkinItemModel.h"
#include "model/SkinModel.h"
#include "present/ShowContral.h"
#include "ui/ADButton.h"
#include "ui/BaseAttributeItem.h"
#include "ui/UIRoot.h"
#include "ui/screens/ScreenTemplates.h"
#include "ui/screens/SkinPanel.h"

#include <string>

void NewSkinPanel::Init() {
    PopupPanel::Init();
    using eng::WidgetLookup;
    const eng::Transform& t = *transform();
    RootImg = WidgetLookup::Find<eng::Image>(t, "Root");
    IconImg = WidgetLookup::Find<eng::RawImage>(t, "Root/Icon");
    NameTmp = WidgetLookup::Find<eng::Text>(t, "Root/Name");
    AttributeListTra = WidgetLookup::Find(t, "Root/AttributeList");
    CloseBtn = WidgetLookup::Find<eng::Button>(t, "Root/Close");
    ADScaleTmp = WidgetLookup::Find<eng::Text>(t, "Root/ADScale");
    if (CloseBtn) closeClick_ = CloseBtn->onClick.AddListener([this] { CloseBtnCB(); });
    if (eng::Transform* get = WidgetLookup::Find(t, "Root/Get")) {
        GetBtn = ScreenTemplates::Widget<::ADButton>(*get->gameObject());
        getButton_ = get->gameObject()->GetComponent<eng::Button>();
        if (getButton_) getClick_ = getButton_->onClick.AddListener([this] { GetBtnCB(); });
    }
    if (ShowContral* show = ShowContral::Inst; show && IconImg) IconImg->set_renderTexture(show->ShowTexture());
    attributes_ = SkinPanel::MapAttributes(AttributeListTra.get());
    // The map is ordered by AttributeType, so this is the line with the lowest enum value, which
    // need not be the first in the hierarchy.
    if (!attributes_.empty()) BaseAttributeItemTra = attributes_.begin()->second;
    if (const SkinModel* skins = DataContral::Skin()) Init(skins->LastUnlockSkin());
}

void NewSkinPanel::Init(int skinID) {
    const SkinModel* skins = DataContral::Skin();
    Model = skins ? skins->GetItemModel(skinID) : nullptr;
    // An unknown id leaves Model null, and GetBtnCB() then does nothing. The preview and texts
    // stay as they were.
    if (!Model) {
        eng::Log::Error("NewSkinPanel: no skin {}", skinID);
        return;
    }
    if (ShowContral::Inst) ShowContral::Inst->Show(skinID, -1);
    if (NameTmp) NameTmp->set_text(Model->Name());
    // Videos used against videos needed, as in "1 / 3".
    if (ADScaleTmp) ADScaleTmp->set_text(std::to_string(Model->UseADNum()) + " / " + std::to_string(Model->NeedADNum()));
    SkinPanel::ShowAttributes(attributes_, Model->Data);
}

void NewSkinPanel::GetBtnCB() {
    if (!Model || !GetBtn || videoPending_ || taken_) return;
    videoPending_ = true;
    // The callback holds a Ref rather than this, so it can tell that the panel has gone before it
    // touches a member.
    GetBtn->ShowRewardAD(std::string(kPlacement), [self = eng::Ref<NewSkinPanel>(this)](bool watched) {
        if (!self) return;  // the offer went meanwhile
        // Must be cleared before the CloseBtnCB() below, which returns at once while a video is
        // pending. Clearing it ahead of the watched test also lets a refused video be asked for
        // again.
        self->videoPending_ = false;
        SkinModel* skins = DataContral::Skin();
        if (!watched || !skins || !self->Model || self->taken_) return;
        self->taken_ = true;
        // The id is copied first, so the three calls below work on the same skin whatever they do
        // to the model.
        const int id = self->Model->ID();
        skins->UnlockItem(id);
        skins->Select(id);
        SkinPanel::SwitchPlayerSkin(id);
        self->CloseBtnCB();
    });
}

void NewSkinPanel::CloseBtnCB() {
    if (videoPending_) return;
    if (UIRoot::Inst) UIRoot::Inst->Close<NewSkinPanel>(true);
}

void NewSkinPanel::Close() {
    // The listeners go before the references are cleared, since removal needs the buttons. A
    // second Close() then finds null and skips them.
    if (CloseBtn) CloseBtn->onClick.RemoveListener(closeClick_);
    if (getButton_) getButton_->onClick.RemoveListener(getClick_);
    CloseBtn = nullptr;
    getButton_ = nullptr;
    if (ShowContral::Inst) ShowContral::Inst->HideAll();
    PopupPanel::Close();
}
