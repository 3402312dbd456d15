/*
 * Drives one upgrade row from its item model. Awake finds the row's parts, then Init attaches the
 * model, the click handlers and the currency listener, so Init must come after Awake for the
 * buttons to be bound. Paid clicks and watched videos meet in AddLV, which raises the model's
 * level and redraws through RefreshUI. RefreshUI reads the model afresh each time and also
 * decides, together with the ShowAD lock, whether the video button is offered.
 */
#include "ui/BaseItemCom.h"

#include "core/GameExtension.h"
#include "core/ToolManager.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/WidgetLookup.h"
#include "model/BaseItemModel.h"
#include "model/DataContral.h"
#include "model/EvtArgRead.h"
#include "model/WorldModel.h"
#include "ui/ADButton.h"
#include "ui/LongPressButton.h"
#include "ui/screens/ScreenTemplates.h"

namespace {

template <class T>
eng::Ref<T> FindPart(const eng::Transform& root, const char* path) {
    return eng::WidgetLookup::Find<T>(root, path);
}

void SetShown(const eng::Component* part, bool shown) {
    if (part) GameExtension::SetActiveBetter(part->gameObject(), shown);
}

}  // namespace

void BaseItemCom::Awake() {
    Btn = gameObject()->GetComponent<LongPressButton>();
    if (!Btn) {
        if (gameObject()->GetComponent<eng::Button>()) {
            // Btn stays null in this case, so the later uses of it are guarded and the row still
            // shows its texts.
            eng::Log::Error("BaseItemCom on '{}': the node has a plain button where the level-up button goes", gameObject()->name());
        } else {
            Btn = gameObject()->AddComponent<LongPressButton>();
            eng::Selectable::ColorBlock colors = Btn->colors();
            // A button added here gets its own grey for the disabled state; one already on the
            // node keeps the colours it came with.
            colors.disabledColor = eng::Color(0.72f, 0.72f, 0.72f, 1.0f);
            Btn->set_colors(colors);
        }
    }
    const eng::Transform& t = *transform();
    if (eng::Transform* ad = eng::WidgetLookup::Find(t, "ADButton")) {
        ADButtonCom = ScreenTemplates::Widget<ADButton>(*ad->gameObject());
        ADButtonBtn = ad->gameObject()->GetComponent<eng::Button>();
    }
    NameTmp = FindPart<eng::Text>(t, "Name");
    LvTmp = FindPart<eng::Text>(t, "Lv");
    InfoTmp = FindPart<eng::Text>(t, "Info");
    ValueTmp = FindPart<eng::Text>(t, "Value");
    MaxTmp = FindPart<eng::Text>(t, "Max");
    IconImg = FindPart<eng::Image>(t, "Icon");
    ConsumeTmp = FindPart<eng::Text>(t, "Consume");
}

void BaseItemCom::Init(BaseItemModel* itemModel) {
    ItemModel = itemModel;
    ShowAD = true;
    IsWaitAD = false;
    // A non-zero id means the handler is already bound, so it is not added twice. The handler
    // reads ItemModel when clicked rather than capturing the model given here.
    if (Btn && !click_) click_ = Btn->onClick.AddListener([this] { AddLV(true); });
    if (ADButtonBtn && !adClick_) adClick_ = ADButtonBtn->onClick.AddListener([this] { ADBtnCB(); });
    RefreshUI();
    if (!subscribed_) {
        EvtDispatcher::AddListener(Events::OnCurrencyChange, EvtListener(this, &BaseItemCom::OnCurrencyChange));
        subscribed_ = true;
    }
}

void BaseItemCom::OnDestroy() {
    if (subscribed_) EvtDispatcher::RemoveListener(Events::OnCurrencyChange, EvtListener(this, &BaseItemCom::OnCurrencyChange));
    subscribed_ = false;
    if (Btn) Btn->onClick.RemoveListener(click_);
    if (ADButtonBtn) ADButtonBtn->onClick.RemoveListener(adClick_);
}

// The event's arguments are dropped on purpose: their first entry is a currency type, which
// RefreshUI would compare with the item's ID and so skip the redraw.
void BaseItemCom::OnCurrencyChange(EvtArgs /*args*/) { RefreshUI(); }

void BaseItemCom::AddLV(bool ifConsume) {
    if (!ItemModel || ItemModel->IsMax()) return;
    if (ifConsume) {
        WorldModel* world = DataContral::CurrentWorld();
        // A paid level the balance cannot cover would be a free one: nothing happens.
        if (!world || !ItemModel->CanUp()) return;
        // The price is read and taken before the level goes up, so a price that depends on the
        // level is the one the player was shown.
        world->SetCurrency(ItemModel->ConsumeType(), -ItemModel->Consume());
    }
    ItemModel->AddLV();
    RefreshUI();
    AddLVCB();
}

std::string BaseItemCom::ValueStr() const { return ItemModel ? GameExtension::ToNumString(ItemModel->Value(), 2) : std::string(); }

void BaseItemCom::RefreshUI(EvtArgs args) {
    if (!ItemModel) return;
    // Empty args refresh unconditionally; otherwise the first argument must be this item's ID.
    if (!args.empty() && EvtArgRead::Int(args, 0) != ItemModel->ID) return;
    const bool max = ItemModel->IsMax();
    const bool canUp = ItemModel->CanUp();
    if (ConsumeTmp) ConsumeTmp->set_text(GameExtension::ToNumString(ItemModel->Consume(), 0));
    SetShown(MaxTmp.get(), max);
    SetShown(ConsumeTmp.get(), !max);
    if (NameTmp) NameTmp->set_text(ItemModel->Name());
    if (ValueTmp) ValueTmp->set_text(ValueStr());
    // The shown level is one above the stored one: LocalLV 0 reads "Lv.1".
    if (LvTmp) LvTmp->set_text("Lv." + std::to_string(ItemModel->LocalLV() + 1));
    if (Btn) Btn->set_interactable(canUp && !max);

    // The video is an alternative to paying, so it is wanted only while the price is out of reach,
    // the item is below its maximum and no lock is running.
    const bool wanted = ShowAD && !canUp && !max;
    SetADShown(wanted);
    // The model has the last word: without CanADUP the button is hidden even if the row wants it.
    if (!ItemModel->CanADUP()) {
        SetADShown(false);
        return;
    }
    if (!wanted || ItemModel->CanAdvanced()) {
        IsWaitAD = false;
        SetADShown(false);
    } else if (gameObject()->activeInHierarchy() && !IsWaitAD) {
        IsWaitAD = true;
    }
}

void BaseItemCom::SetADShown(bool shown) {
    if (ADButtonBtn) GameExtension::SetActiveBetter(ADButtonBtn->gameObject(), shown);
}

std::string BaseItemCom::ItemName(int id) {
    switch (id) {
        case 101: return "size";
        case 102: return "gametime";
        case 103: return "exp";
        default: return {};
    }
}

void BaseItemCom::ADBtnCB() {
    // One video at a time: further presses are ignored until the callback has cleared
    // videoPending_.
    if (!ItemModel || !ADButtonCom || videoPending_) return;
    videoPending_ = true;
    ADButtonCom->ShowRewardAD(ItemName(ItemModel->ID), [self = eng::Ref<BaseItemCom>(this)](bool watched) {
        if (!self) return;  // the screen went meanwhile
        self->videoPending_ = false;
        if (!watched) return;
        // The lock comes before the level because AddLV ends in RefreshUI, which reads ShowAD and
        // so hides the video button in the same pass. A video that was not watched to the end
        // reaches neither call, and the button can be pressed again.
        self->LockAD();
        self->AddLV(false);
    });
}

void BaseItemCom::LockAD() {
    ShowAD = false;
    // On the tool manager rather than this widget, so hiding the list does not keep it locked.
    ToolManager::DoAction(
        kADLockSeconds,
        [self = eng::Ref<BaseItemCom>(this)] {
            if (!self) return;
            self->ShowAD = true;
            // Setting ShowAD alone changes nothing on screen; the refresh brings the button back
            // if it is still wanted.
            self->RefreshUI();
        },
        this);
}
