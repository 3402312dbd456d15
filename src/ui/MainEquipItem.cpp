/*
 * Draws one equipment piece as a tile and keeps it current. Init finds the widgets, paints the
 * parts that depend only on the piece, then runs RefreshState for the owned or locked look and
 * RefreshEquip for the worn mark. After that two bus events rerun just the refresh they concern.
 * The listening flag pairs each subscription with one removal, and a tap hands the piece to
 * EquipInfoPanel.
 */
#include "ui/MainEquipItem.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/WidgetLookup.h"
#include "model/EquipItemModel.h"
#include "model/EquipModel.h"
#include "model/EvtArgRead.h"
#include "ui/UIRoot.h"
#include "ui/screens/EquipInfoPanel.h"

#include <variant>

void MainEquipItem::ShowOnlyChild(eng::Transform* parent, int index) {
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) parent->GetChild(i)->gameObject()->SetActive(i == index);
}

// The slot may arrive as the enum itself or as a plain integer, so both forms are tried in that
// order.
std::optional<::EquipType> MainEquipItem::SlotArg(EvtArgs args) {
    if (args.empty()) return std::nullopt;
    if (const auto* slot = std::get_if<::EquipType>(&args[0])) return *slot;
    if (const std::optional<int> n = EvtArgRead::Int(args, 0)) return static_cast<::EquipType>(*n);
    return std::nullopt;
}

void MainEquipItem::SetIcon(eng::Image* image, const std::string& path) {
    if (!image) return;
    image->set_sprite(eng::Resources::Load<eng::Sprite>(path));
}

void MainEquipItem::FindParts() {
    // Init may run again for another piece; without this guard each run would add one more click
    // listener and a tap would call BtnCB several times.
    if (found_) return;
    found_ = true;
    const eng::Transform& t = *transform();
    BackGroundListTra = eng::WidgetLookup::Find<eng::RectTransform>(t, "BackGroundList");
    TypeTra = eng::WidgetLookup::Find<eng::RectTransform>(t, "Type");
    ItemIconImg = eng::WidgetLookup::Find<eng::Image>(t, "ItemIcon");
    ShowTra = eng::WidgetLookup::Find<eng::RectTransform>(t, "Show");
    EquipTra = eng::WidgetLookup::Find<eng::RectTransform>(t, "Equip");
    LockTra = eng::WidgetLookup::Find<eng::RectTransform>(t, "Lock");
    ProgressImg = eng::WidgetLookup::Find<eng::Image>(t, "Show/Progress");
    LvTmp = eng::WidgetLookup::Find<eng::Text>(t, "Show/Lv");
    LockItemIconImg = eng::WidgetLookup::Find<eng::Image>(t, "Lock/LockItemIcon");
    TypeColorImg = eng::WidgetLookup::Find<eng::Image>(t, "Lock/TypeColor");
    LockTypeIconImg = eng::WidgetLookup::Find<eng::Image>(t, "Lock/LockTypeIcon");
    ProgressValueImg = eng::WidgetLookup::Find<eng::Image>(t, "Show/Progress/ProgressValue");
    ProgressFullImg = eng::WidgetLookup::Find<eng::Image>(t, "Show/Progress/ProgressFull");
    ScaleTmp = eng::WidgetLookup::Find<eng::Text>(t, "Show/Progress/Scale");
    button_ = gameObject()->GetComponent<eng::Button>();
    if (button_) click_ = button_->onClick.AddListener([this] { BtnCB(); });
}

void MainEquipItem::Init(EquipItemModel* model) {
    FindParts();
    Model = model;
    if (!Model) return;
    // The grade's numeric value doubles as the child index in both lists, so the children must
    // stand in enum order: grade value 2 shows the third child and hides the others.
    const int grade = static_cast<int>(Model->Grade());
    ShowOnlyChild(BackGroundListTra.get(), grade);
    if (eng::Transform* colours = TypeTra ? TypeTra->Find("TypeColorList") : nullptr) ShowOnlyChild(colours, grade);
    SetIcon(ItemIconImg.get(), Model->Icon());
    SetIcon(LockItemIconImg.get(), Model->Icon());
    if (eng::Transform* icon = TypeTra ? TypeTra->Find("TypeIcon") : nullptr)
        SetIcon(icon->gameObject()->GetComponent<eng::Image>(), Model->TypeIcon());
    SetIcon(LockTypeIconImg.get(), Model->TypeIcon());
    RefreshState();
    RefreshEquip();
    Listen(true);
}

// Level 0 means the piece is not owned yet; a missing model counts as not owned too.
bool MainEquipItem::IsOwned() const { return Model && Model->LV() > 0; }

void MainEquipItem::RefreshState() {
    if (!Model) return;
    const bool owned = IsOwned();
    if (button_) button_->set_interactable(owned);
    if (LockTra) LockTra->gameObject()->SetActive(!owned);
    if (ShowTra) ShowTra->gameObject()->SetActive(owned);
    // A locked piece leaves the rank and progress widgets untouched: they sit under the hidden
    // "Show" node and are filled in by the refresh that first finds the piece owned.
    if (!owned) return;
    if (ProgressValueImg) ProgressValueImg->set_fillAmount(Model->Progress());
    if (LvTmp) LvTmp->set_text("LV." + std::to_string(Model->Rank()));
    if (ScaleTmp) ScaleTmp->set_text(std::to_string(Model->LocalLV()) + " / " + std::to_string(Model->LocalMaxLV()));
    if (ProgressFullImg) ProgressFullImg->gameObject()->SetActive(Model->CanAdvanced());
}

void MainEquipItem::RefreshEquip() {
    if (!Model || !EquipTra) return;
    // A piece is worn when its slot's current index equals its own index, so the comparison is
    // made within its own equipment type. A piece without an owning EquipModel shows no mark.
    const bool worn = Model->Equip && Model->Equip->CurrentIndex(Model->EquipType) == Model->Index;
    EquipTra->gameObject()->SetActive(worn);
}

void MainEquipItem::Listen(bool on) {
    // Makes repeated calls harmless: a second Init does not subscribe twice, and the destructor
    // does nothing if OnDestroy has already unsubscribed.
    if (on == listening_) return;
    listening_ = on;
    if (on) {
        EvtDispatcher::AddListener(Events::OnCurrentEquipChange, EvtListener(this, &MainEquipItem::OnCurrentEquipChange));
        EvtDispatcher::AddListener(Events::OnEquipValueChange, EvtListener(this, &MainEquipItem::OnEquipValueChange));
    } else {
        EvtDispatcher::RemoveListener(Events::OnCurrentEquipChange, EvtListener(this, &MainEquipItem::OnCurrentEquipChange));
        EvtDispatcher::RemoveListener(Events::OnEquipValueChange, EvtListener(this, &MainEquipItem::OnEquipValueChange));
    }
}

void MainEquipItem::OnCurrentEquipChange(EvtArgs args) {
    // An unreadable argument yields an empty optional, which equals no slot, so such an event is
    // ignored.
    if (Model && SlotArg(args) == Model->EquipType) RefreshEquip();
}

void MainEquipItem::OnEquipValueChange(EvtArgs args) {
    if (Model && EvtArgRead::Int(args, 0) == Model->ID()) RefreshState();
}

void MainEquipItem::BtnCB() {
    if (!IsOwned() || !UIRoot::Inst) return;
    if (EquipInfoPanel* info = UIRoot::Inst->Add<EquipInfoPanel>()) info->ShowItem(Model);
}

// The copy constructor is defaulted, so a copy starts with the source's flags, button and listener
// id. Clearing them makes Init search and subscribe for the copy, and keeps OnDestroy from using
// the source's button and id.
void MainEquipItem::OnInstantiated(const eng::CloneMap& /*map*/) {
    found_ = false;
    listening_ = false;
    button_ = nullptr;
    click_ = 0;
}

void MainEquipItem::OnDestroy() {
    Listen(false);
    if (button_) button_->onClick.RemoveListener(click_);
    button_ = nullptr;
}

// Covers a tile destroyed without OnDestroy having run, since the bus listeners are bound to this
// object.
MainEquipItem::~MainEquipItem() { Listen(false); }
