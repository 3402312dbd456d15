/*
 * Shows the piece worn in one equipment slot and follows changes to it. Init stores the slot type,
 * looks up its current piece and hands it to Show, which fills the widgets or leaves the slot
 * empty. Afterwards a slot change may lead back to Show, while a value change on the worn piece
 * rewrites only the rank text.
 */
#include "ui/ShowEquipItem.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/WidgetLookup.h"
#include "model/DataContral.h"
#include "model/EquipItemModel.h"
#include "model/EquipModel.h"
#include "model/EvtArgRead.h"
#include "ui/MainEquipItem.h"
#include "ui/UIRoot.h"
#include "ui/screens/EquipInfoPanel.h"

#include <string>

void ShowEquipItem::FindParts() {
    // Keeps a repeated Init from adding a second click listener to the same button.
    if (found_) return;
    found_ = true;
    const eng::Transform& t = *transform();
    BackGroundListTra = eng::WidgetLookup::Find<eng::RectTransform>(t, "ShowInfo/BackGroundList");
    TypeTra = eng::WidgetLookup::Find<eng::RectTransform>(t, "ShowInfo/Type");
    ShowInfoTra = eng::WidgetLookup::Find<eng::RectTransform>(t, "ShowInfo");
    NameTmp = eng::WidgetLookup::Find<eng::Text>(t, "Name");
    ItemIconImg = eng::WidgetLookup::Find<eng::Image>(t, "ShowInfo/ItemIcon");
    LvTmp = eng::WidgetLookup::Find<eng::Text>(t, "ShowInfo/Lv");
    button_ = gameObject()->GetComponent<eng::Button>();
    if (button_) click_ = button_->onClick.AddListener([this] { BtnCB(); });
}

void ShowEquipItem::Init(::EquipType type) {
    FindParts();
    // Stored before Listen, since the slot-change handler compares incoming events with it.
    MyType = type;
    const EquipModel* equip = DataContral::Equip();
    Show(equip ? equip->CurrentItem(type) : nullptr);
    Listen(true);
}

void ShowEquipItem::Show(EquipItemModel* piece) {
    Model = piece;
    if (button_) button_->set_interactable(piece != nullptr);
    if (ShowInfoTra) ShowInfoTra->gameObject()->SetActive(piece != nullptr);
    // For an empty slot the old icon and rank stay in the widgets, hidden with "ShowInfo", until
    // the next piece overwrites them.
    if (!piece) return;
    const int grade = static_cast<int>(piece->Grade());
    MainEquipItem::ShowOnlyChild(BackGroundListTra.get(), grade);
    if (eng::Transform* colours = TypeTra ? TypeTra->Find("TypeColorList") : nullptr) MainEquipItem::ShowOnlyChild(colours, grade);
    MainEquipItem::SetIcon(ItemIconImg.get(), piece->Icon());
    if (eng::Transform* icon = TypeTra ? TypeTra->Find("TypeIcon") : nullptr)
        MainEquipItem::SetIcon(icon->gameObject()->GetComponent<eng::Image>(), piece->TypeIcon());
    RefreshLv();
}

void ShowEquipItem::RefreshLv() {
    if (Model && LvTmp) LvTmp->set_text("Lv." + std::to_string(Model->Rank()));
}

void ShowEquipItem::Listen(bool on) {
    // Calls that would not change the state return here, so each subscription has one matching
    // removal.
    if (on == listening_) return;
    listening_ = on;
    if (on) {
        EvtDispatcher::AddListener(Events::OnCurrentEquipChange, EvtListener(this, &ShowEquipItem::OnCurrentEquipChange));
        EvtDispatcher::AddListener(Events::OnEquipValueChange, EvtListener(this, &ShowEquipItem::OnEquipValueChange));
    } else {
        EvtDispatcher::RemoveListener(Events::OnCurrentEquipChange, EvtListener(this, &ShowEquipItem::OnCurrentEquipChange));
        EvtDispatcher::RemoveListener(Events::OnEquipValueChange, EvtListener(this, &ShowEquipItem::OnEquipValueChange));
    }
}

void ShowEquipItem::OnCurrentEquipChange(EvtArgs args) {
    // An argument that holds no slot gives an empty optional, which differs from any slot, so it
    // leaves here as well.
    if (MainEquipItem::SlotArg(args) != MyType) return;
    const EquipModel* equip = DataContral::Equip();
    EquipItemModel* worn = equip ? equip->CurrentItem(MyType) : nullptr;
    // Redraws only when the slot holds another piece; taking a piece off gives null, which empties
    // the slot through the same call.
    if (worn != Model) Show(worn);
}

void ShowEquipItem::OnEquipValueChange(EvtArgs args) {
    if (Model && EvtArgRead::Int(args, 0) == Model->ID()) RefreshLv();
}

void ShowEquipItem::BtnCB() {
    if (!Model || !UIRoot::Inst) return;
    if (EquipInfoPanel* info = UIRoot::Inst->Add<EquipInfoPanel>()) info->ShowItem(Model);
}

// A copy inherits these members through the defaulted copy constructor. They are reset so that its
// own Init finds its parts and subscribes, and so that it does not remove a listener using the
// source's button and id.
void ShowEquipItem::OnInstantiated(const eng::CloneMap& /*map*/) {
    found_ = false;
    listening_ = false;
    button_ = nullptr;
    click_ = 0;
}

void ShowEquipItem::OnDestroy() {
    Listen(false);
    if (button_) button_->onClick.RemoveListener(click_);
    button_ = nullptr;
}

// Does nothing if OnDestroy already ran; otherwise it removes the bus listeners before the object
// goes.
ShowEquipItem::~ShowEquipItem() { Listen(false); }
