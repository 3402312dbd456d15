/*
 * Presents one skin as a list entry that can be selected or unlocked with rewarded videos. Init
 * rebinds the widgets to a model and keeps the caller's select callback; Refresh derives the lock,
 * counters and selection mark from the model. A tap on an unlocked skin calls that callback, and
 * so does a video that completes the unlock. The entry itself does not mark the skin as selected.
 */
#include "ui/SkinItem.h"

#include "core/GameExtension.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/WidgetLookup.h"
#include "model/DataContral.h"
#include "model/SkinItemModel.h"
#include "model/SkinModel.h"
#include "ui/ADButton.h"
#include "ui/screens/ScreenTemplates.h"

#include <string>
#include <utility>

namespace {

// A sprite that fails to load leaves the picture already on the image in place.
void SetSkinItemSprite(eng::Image* image, const std::string& path) {
    if (!image) return;
    if (auto sprite = eng::Resources::Load<eng::Sprite>(path)) image->set_sprite(std::move(sprite));
}

void ShowSkinItemPart(const eng::Component* part, bool shown) {
    if (part) GameExtension::SetActiveBetter(part->gameObject(), shown);
}

}  // namespace

void SkinItem::Init(SkinItemModel* model, std::function<void(SkinItem&)> select) {
    // Runs before the buttons are looked up again, so the stored ids are removed from the buttons
    // they came from and a reused entry does not answer one tap twice.
    Unbind();
    Model = model;
    select_ = std::move(select);
    using eng::WidgetLookup;
    const eng::Transform& t = *transform();
    GradeIconImg = WidgetLookup::Find<eng::Image>(t, "GradeIcon");
    IconImg = WidgetLookup::Find<eng::Image>(t, "Icon");
    LockImg = WidgetLookup::Find<eng::Image>(t, "Lock");
    NameTmp = WidgetLookup::Find<eng::Text>(t, "Name");
    SelectTra = WidgetLookup::Find(t, "Select");
    LockIconImg = WidgetLookup::Find<eng::Image>(t, "Lock/LockIcon");
    LockInfoTmp = WidgetLookup::Find<eng::Text>(t, "Lock/LockInfo");
    Btn = gameObject()->GetComponent<eng::Button>();
    if (!Btn) eng::Log::Error("SkinItem on '{}' has no button", gameObject()->name());
    if (eng::Transform* video = WidgetLookup::Find(t, "ADButton")) {
        ADButtonBtn = ScreenTemplates::Widget<::ADButton>(*video->gameObject());
        adButton_ = video->gameObject()->GetComponent<eng::Button>();
        ADScaleTmp = video->gameObject()->GetComponentInChildren<eng::Text>(true);
    }
    // Without a model the parts are found but no listener is added, and the widgets keep their
    // look.
    if (!model) return;

    if (GradeIconImg) SetSkinItemSprite(GradeIconImg.get(), model->GradeIcon());
    if (NameTmp) NameTmp->set_text(model->Name());
    SetSkinItemSprite(IconImg.get(), model->Icon());
    SetSkinItemSprite(LockIconImg.get(), model->Icon());
    if (Btn) click_ = Btn->onClick.AddListener([this] { BtnCB(); });
    if (adButton_) adClick_ = adButton_->onClick.AddListener([this] { ADButtonBtnCB(); });
    Refresh();
}

void SkinItem::Refresh() {
    if (!Model) return;
    const bool locked = !Model->IsUnlock();
    // A skin already won with videos is the player's: no lock or games left over it.
    ShowSkinItemPart(LockImg.get(), locked && !Model->IsCanUnlock());
    // The text is updated even while the lock is hidden, so it is current whenever the lock
    // appears.
    if (LockInfoTmp) LockInfoTmp->set_text(std::to_string(Model->RemainTime()) + "局后解锁");
    // Unlike the lock picture, the video button stays until the skin is really unlocked, even when
    // IsCanUnlock is already true.
    if (adButton_) ShowSkinItemPart(adButton_.get(), locked);
    if (ADScaleTmp) ADScaleTmp->set_text(std::to_string(Model->UseADNum()) + " / " + std::to_string(Model->NeedADNum()));
    ShowSkinItemPart(SelectTra.get(), Model->IsSelect());
}

void SkinItem::BtnCB() {
    // Locked skins and the one already selected ignore the tap, so the callback runs only for a
    // real change.
    if (!Model || !Model->IsUnlock() || Model->IsSelect()) return;
    if (select_) select_(*this);
}

void SkinItem::ADButtonBtnCB() {
    if (!Model || !ADButtonBtn || videoPending_ || Model->IsUnlock()) return;
    // Blocks a second request until the callback clears it; the callback does so before looking at
    // the result, so an unwatched video can be tried again.
    videoPending_ = true;
    ADButtonBtn->ShowRewardAD(std::string(kPlacement), [self = eng::Ref<SkinItem>(this)](bool watched) {
        if (!self) return;  // the list closed meanwhile
        self->videoPending_ = false;
        if (!watched || !self->Model) return;
        SkinModel* skins = DataContral::Skin();
        if (!skins) return;
        // The count goes through SkinModel by id rather than straight to the item, and Refresh
        // follows so that it reads the new numbers.
        skins->AddADNum(self->Model->ID());
        self->Refresh();
        // The video that completes the unlock also selects the skin, without another tap.
        if (self->Model->IsUnlock() && self->select_) self->select_(*self);
    });
}

// Clearing the ids matters when the next Init gets no model: it finds the buttons again but adds
// no listeners, so no old id may remain for a later Unbind.
void SkinItem::Unbind() {
    if (Btn) Btn->onClick.RemoveListener(click_);
    if (adButton_) adButton_->onClick.RemoveListener(adClick_);
    click_ = 0;
    adClick_ = 0;
}

void SkinItem::OnDestroy() { Unbind(); }
