/*
 * Builds the picker from one template entry and carries a choice of skin to the stored progress,
 * the player and the entries. Init comes first: it finds the parts, makes an entry per row of the
 * skin data and selects the stored skin. Later clicks arrive in SelectItem, which writes the
 * progress before RefreshAllItem reads the worn index back from it.
 */
#include "ui/SkinRoot.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/WidgetLookup.h"
#include "model/DataContral.h"
#include "model/RunGameModel.h"
#include "run/RunGameControl.h"
#include "run/RunPlayer.h"
#include "ui/SkinItemCom.h"
#include "ui/screens/ScreenTemplates.h"

void SkinRoot::Init() {
    using eng::WidgetLookup;
    const eng::Transform& t = *transform();
    TitleTmp = WidgetLookup::Find<eng::Text>(t, "Title");
    ViewportImg = WidgetLookup::Find<eng::Image>(t, "Scroll View/Viewport");
    ContentTra = WidgetLookup::Find<eng::RectTransform>(t, "Scroll View/Viewport/Content");
    BaseItem = WidgetLookup::Find<eng::RectTransform>(t, "Scroll View/Viewport/Content/ColorItem");
    if (BaseItem) {
        const eng::Transform& item = *BaseItem;
        SelectImg = WidgetLookup::Find<eng::Image>(item, "Select");
        IconImg = WidgetLookup::Find<eng::Image>(item, "Icon");
        LockImg = WidgetLookup::Find<eng::Image>(item, "Lock");
        NameTxt = WidgetLookup::Find<eng::Text>(item, "Name");
        InfoTxt = WidgetLookup::Find<eng::Text>(item, "Info");
        BaseItem->gameObject()->SetActive(false);
    }
    // Entries left by an earlier Init go first, so running Init again does not double the list.
    ClearItems();
    const RunGameModel* run = DataContral::RunGame();
    if (!BaseItem || !ContentTra || !run) {
        eng::Log::Error("SkinRoot: no template entry or no runner progress, the picker stays empty");
        return;
    }
    const int rows = static_cast<int>(DataContral::ExcleData().m_SkinData.size());
    for (int i = 0; i < rows; ++i) {
        eng::GameObject* copy = eng::GameObject::Instantiate(BaseItem->gameObject(), ContentTra.get());
        copy->set_name("ColorItem" + std::to_string(i + 1));
        // The template was switched off above, so each copy is switched on explicitly.
        copy->SetActive(true);
        auto* item = ScreenTemplates::Widget<SkinItemCom>(*copy);
        item->Init(i, this);
        SkinItems.emplace_back(item);
    }
    // The index passed is the stored one, so without isInit the already-worn test would return
    // before the player and the entries were brought up to date.
    SelectItem(run->CurrentSkinIndex(), true);
}

void SkinRoot::ClearItems() {
    for (eng::Ref<SkinItemCom>& item : SkinItems) {
        if (item) eng::GameObject::Destroy(item->gameObject());
    }
    SkinItems.clear();
}

void SkinRoot::SelectItem(int index, bool isInit) {
    RunGameModel* run = DataContral::RunGame();
    if (!run) return;
    if (!isInit) {
        if (index == run->CurrentSkinIndex()) return;
        const bool known = index >= 0 && index < static_cast<int>(SkinItems.size());
        // The lock is tested here as well as in OnClick, so a direct call cannot store a locked
        // skin either.
        if (!known || !SkinItems[static_cast<std::size_t>(index)] || !SkinItems[static_cast<std::size_t>(index)]->IsUnlocked()) return;
        run->set_CurrentSkinIndex(index);
        DataContral::SaveData();
    }
    // SwitchSkin gets a number counted from 1: entry 0 is passed as 1. With no run control or
    // player the choice is still stored and shown.
    if (RunGameControl* control = RunGameControl::Inst; control && control->Player) control->Player->SwitchSkin(index + 1);
    RefreshAllItem();
}

void SkinRoot::RefreshAllItem() {
    const RunGameModel* run = DataContral::RunGame();
    // Entries count from 0, so -1 marks none of them when there is no progress.
    const int current = run ? run->CurrentSkinIndex() : -1;
    for (eng::Ref<SkinItemCom>& item : SkinItems) {
        if (item) item->ChangeState(item->Index == current);
    }
}
