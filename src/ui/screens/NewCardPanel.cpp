/*
 * Shows an opened card as a copy of a hidden template entry and lets the draw screen continue once
 * the panel is gone. Init() hides the template and plays the sound; the caller then passes the
 * card to AddEquipItem(), which clones the template and fills the clone from the card's model.
 * Init() has to run first, because without the template and the list nothing can be added. The
 * close button goes through UIRoot, and Close() does the hand-over.
 */
#include "ui/screens/NewCardPanel.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/WidgetLookup.h"
#include "model/EquipItemModel.h"
#include "present/AudioControl.h"
#include "ui/CardItem.h"
#include "ui/UIRoot.h"
#include "ui/screens/ExtractCardsPanel.h"

#include <string>

namespace {

// Only child index of parent is shown.
void NewCardShowOnly(eng::Transform* parent, int index) {
    // An index outside the children hides them all: with 4 children, index 4 matches none of 0 to
    // 3. A null parent is ignored.
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) parent->GetChild(i)->gameObject()->SetActive(i == index);
}

}  // namespace

void NewCardPanel::Init() {
    PopupPanel::Init();
    const eng::Transform& t = *transform();
    RootTra = eng::WidgetLookup::Find(t, "Root");
    TitleTra = eng::WidgetLookup::Find(t, "Root/Title");
    ListTra = eng::WidgetLookup::Find(t, "Root/List");
    CloseBtn = eng::WidgetLookup::Find<eng::Button>(t, "Root/Close");
    EquipItemTra = eng::WidgetLookup::Find(t, "Root/List/EquipItem");
    for (const char* path : {"Root/Title/TitleLine_Left", "Root/Title/Text_Title", "Root/Title/TitleLine_Right", "Root/Close/Icon"}) {
        eng::WidgetLookup::Find(t, path);
    }
    if (EquipItemTra) EquipItemTra->gameObject()->SetActive(false);
    if (CloseBtn) closeClick_ = CloseBtn->onClick.AddListener([this] { CloseBtnCB(); });
    if (AudioControl* audio = AudioControl::Inst()) audio->ShowSFX(kSound);
}

void NewCardPanel::AddEquipItem(CardItem* card) {
    CurrentCardItem = card;
    const EquipItemModel* piece = card ? card->Model : nullptr;
    // A null card or one without a model adds no entry, though CurrentCardItem has already been
    // replaced. Calls add up: a second card gets a second entry beside the first.
    if (!piece || !EquipItemTra || !ListTra) return;
    eng::GameObject* entry = eng::GameObject::Instantiate(EquipItemTra->gameObject(), ListTra.get());
    entry->SetActive(true);
    const eng::Transform& e = *entry->transform();
    // The grade's enum value is used directly as a child index, so the children of both colour
    // lists must stand in enum order; value 2 shows the third child.
    const int grade = static_cast<int>(piece->Grade());
    NewCardShowOnly(eng::WidgetLookup::Find(e, "ShowInfo/BackGroundList"), grade);
    NewCardShowOnly(eng::WidgetLookup::Find(e, "ShowInfo/Type/TypeColorList"), grade);
    if (auto* icon = eng::WidgetLookup::Find<eng::Image>(e, "ShowInfo/ItemIcon")) {
        icon->set_sprite(eng::Resources::Load<eng::Sprite>(piece->Icon()));
    }
    if (auto* type = eng::WidgetLookup::Find<eng::Image>(e, "ShowInfo/Type/TypeIcon")) {
        type->set_sprite(eng::Resources::Load<eng::Sprite>(piece->TypeIcon()));
    }
    // card needs no check of its own here: piece comes from it, and a null piece has already
    // returned.
    if (auto* num = eng::WidgetLookup::Find<eng::Text>(e, "ShowInfo/Num")) num->set_text("x " + std::to_string(card->Num));
    if (auto* name = eng::WidgetLookup::Find<eng::Text>(e, "ShowInfo/Name")) name->set_text(piece->Name());
}

void NewCardPanel::CloseBtnCB() {
    if (UIRoot::Inst) UIRoot::Inst->Close<NewCardPanel>(true);
}

void NewCardPanel::Close() {
    if (CloseBtn) CloseBtn->onClick.RemoveListener(closeClick_);
    closeClick_ = 0;
    PopupPanel::Close();
    // However the panel goes, the draw screen goes on with its set.
    if (ExtractCardsPanel* draw = UIRoot::Inst ? UIRoot::Inst->Get<ExtractCardsPanel>() : nullptr) draw->FinishExtractCards();
}
