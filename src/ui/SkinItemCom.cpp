/*
 * Ties one picker entry to a row of the skin list and keeps its look in step with the runner's
 * progress. SkinRoot calls Init on each copied entry and then ChangeState when the selection is
 * refreshed; a click travels the other way, through OnClick to SkinRoot::SelectItem. The lock
 * state is not stored here but worked out from the progress whenever it is needed.
 */
#include "ui/SkinItemCom.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/WidgetLookup.h"
#include "model/DataContral.h"
#include "model/RunGameModel.h"
#include "model/SkinItemModel.h"
#include "model/SkinModel.h"
#include "ui/SkinRoot.h"

namespace {

eng::GameObject* SkinEntryPart(const eng::Transform& t, const char* name) {
    eng::Transform* part = eng::WidgetLookup::Find(t, name);
    return part ? part->gameObject() : nullptr;
}

void SkinEntryShow(const eng::Ref<eng::GameObject>& part, bool active) {
    if (part) part->SetActive(active);
}

}  // namespace

void SkinItemCom::Init(int index, SkinRoot* root) {
    Index = index;
    root_ = root;
    const eng::Transform& t = *transform();
    Btn = gameObject()->GetComponent<eng::Button>();
    Lock = SkinEntryPart(t, "Lock");
    Icon = SkinEntryPart(t, "Icon");
    GreyIcons = SkinEntryPart(t, "GreyIcons");
    Select = SkinEntryPart(t, "Select");
    NameTxt = eng::WidgetLookup::Find<eng::Text>(t, "Name");
    InfoTxt = eng::WidgetLookup::Find<eng::Text>(t, "Info");
    if (Btn) click_ = Btn->onClick.AddListener([this] { OnClick(); });

    const SkinModel* skins = DataContral::Skin();
    // SkinRoot counts its entries from another table, so the index is checked against this list.
    // An entry past its end keeps the template's name and icon.
    if (!skins || index < 0 || index >= static_cast<int>(skins->SkinList.size())) return;
    const SkinItemModel& skin = *skins->SkinList[static_cast<std::size_t>(index)];
    if (NameTxt) NameTxt->set_text(skin.Name());
    if (auto sprite = eng::Resources::Load<eng::Sprite>(skin.Icon())) {
        for (const eng::Ref<eng::GameObject>& part : {Icon, GreyIcons}) {
            if (auto* image = part ? part->GetComponent<eng::Image>() : nullptr) image->set_sprite(sprite);
        }
    }
}

void SkinItemCom::OnClick() {
    if (root_ && IsUnlocked()) root_->SelectItem(Index, false);
}

// The unlock index works as a count: at 3, entries 0, 1 and 2 are unlocked and entry 3 is not.
// Without runner progress the entry is locked, unless debug mode opens it.
bool SkinItemCom::IsUnlocked() const {
    const RunGameModel* run = DataContral::RunGame();
    return DataContral::IsDebug || (run && Index < run->UnlockSkinIndex());
}

void SkinItemCom::ChangeState(bool isSelect) {
    const bool unlocked = IsUnlocked();
    SkinEntryShow(Select, isSelect);
    SkinEntryShow(Lock, !unlocked);
    SkinEntryShow(GreyIcons, !unlocked);
    SkinEntryShow(Icon, unlocked);
    if (Btn) Btn->set_interactable(unlocked);
    // Selection is tested first, so the worn skin reads as in use and not merely as owned.
    if (InfoTxt) InfoTxt->set_text(isSelect ? "使用中" : unlocked ? "已拥有" : "未解锁");
}

void SkinItemCom::Hide() {
    if (Btn) Btn->set_interactable(false);
}

void SkinItemCom::OnDestroy() {
    if (Btn) Btn->onClick.RemoveListener(click_);
}
