/*
 * Shows one equipment piece and lets the player wear it, take it off or raise its rank. Init finds
 * the widgets and binds the buttons; ShowItem then sets Model, writes the name, grade and effect
 * texts and calls Refresh, which redraws what depends on rank, coins or wear. LevelUpBtnCB pays,
 * advances the piece and refreshes again, while EquipBtnCB changes the worn piece and closes the
 * panel. Model is a plain pointer that the panel does not own, so the piece has to stay alive
 * while it is shown.
 */
#include "ui/screens/EquipInfoPanel.h"

#include "config/ConfigEnums.h"
#include "core/GameExtension.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/WidgetLookup.h"
#include "model/DataContral.h"
#include "model/EquipItemModel.h"
#include "model/EquipModel.h"
#include "model/WorldModel.h"
#include "present/AudioControl.h"
#include "sdk/SDKManager.h"
#include "ui/MainEquipItem.h"
#include "ui/UIRoot.h"
#include "ui/screens/ScreenTemplates.h"

#include <fmt/format.h>

#include <string>

namespace {
constexpr float kInfoPunch = 0.2f;
constexpr float kInfoPunchSeconds = 0.2f;
constexpr int kInfoPunchVibrato = 10;
// Shared by the burst's growth and its fade, so that both end together.
constexpr float kInfoBurstSeconds = 0.6f;
}  // namespace

void EquipInfoPanel::Init() {
    PopupPanel::Init();
    const eng::Transform& t = *transform();
    RootTra = eng::WidgetLookup::Find<eng::RectTransform>(t, "Root");
    BgBottomTra = eng::WidgetLookup::Find<eng::RectTransform>(t, "Root/BgBottom");
    TopTra = eng::WidgetLookup::Find<eng::RectTransform>(t, "Root/Top");
    BottomTra = eng::WidgetLookup::Find<eng::RectTransform>(t, "Root/Bottom");
    CloseBtn = eng::WidgetLookup::Find<eng::Button>(t, "Root/Close");
    DebugBtn = eng::WidgetLookup::Find<eng::Button>(t, "Root/Debug");
    NameTmp = eng::WidgetLookup::Find<eng::Text>(t, "Root/Top/Name");
    GradeTmp = eng::WidgetLookup::Find<eng::Text>(t, "Root/Top/Grade");
    Info1Tra = eng::WidgetLookup::Find<eng::RectTransform>(t, "Root/Top/Info1");
    Info2Tra = eng::WidgetLookup::Find<eng::RectTransform>(t, "Root/Top/Info2");
    EquipBtn = eng::WidgetLookup::Find<eng::Button>(t, "Root/Bottom/Equip");
    LevelUpBtn = eng::WidgetLookup::Find<eng::Button>(t, "Root/Bottom/LevelUp");
    ListTra = eng::WidgetLookup::Find<eng::RectTransform>(t, "Root/Bottom/List");
    CoinConsumeTmp = eng::WidgetLookup::Find<eng::Text>(t, "Root/Bottom/CoinConsume");
    CardScaleTmp = eng::WidgetLookup::Find<eng::Text>(t, "Root/Bottom/CardScale");
    CardIconImg = eng::WidgetLookup::Find<eng::Image>(t, "Root/Bottom/CardIcon");
    IconListTra = eng::WidgetLookup::Find<eng::RectTransform>(t, "Root/Top/Info1/IconList");
    DamageTmp = eng::WidgetLookup::Find<eng::Text>(t, "Root/Top/Info1/Damage");
    Info2IconImg = eng::WidgetLookup::Find<eng::Image>(t, "Root/Top/Info2/Icon");
    LvTextTmp = eng::WidgetLookup::Find<eng::Text>(t, "Root/Top/Info2/LvText");
    LevelScaleTmp = eng::WidgetLookup::Find<eng::Text>(t, "Root/Top/Info2/LevelScale");
    EquipInfoTmp = eng::WidgetLookup::Find<eng::Text>(t, "Root/Bottom/Equip/EquipInfo");
    EffectImg = eng::WidgetLookup::Find<eng::Image>(t, "Root/Top/Effect");
    if (eng::Transform* tile = eng::WidgetLookup::Find(t, "Root/Top/MainEquipItem"))
        MainEquipItemCom = ScreenTemplates::Widget<MainEquipItem>(*tile->gameObject());
    // Reads ListTra, so it has to follow the lookups above.
    FindEffectRows();

    // Each listener id is stored beside its button in bindings_, the list Close walks to unbind
    // them. A button the layout lacks is skipped.
    auto bind = [this](eng::Button* button, void (EquipInfoPanel::*cb)()) {
        if (button) bindings_.push_back({button, button->onClick.AddListener([this, cb] { (this->*cb)(); })});
    };
    bind(CloseBtn.get(), &EquipInfoPanel::CloseBtnCB);
    bind(EquipBtn.get(), &EquipInfoPanel::EquipBtnCB);
    bind(LevelUpBtn.get(), &EquipInfoPanel::LevelUpBtnCB);
}

void EquipInfoPanel::FindEffectRows() {
    EffectItems.clear();
    if (!ListTra) return;
    for (int i = 0; i < ListTra->childCount(); ++i) {
        eng::Transform* row = ListTra->GetChild(i);
        // The values follow the field order of EffectRow: back, lv, info, lock, unlock. The parts
        // may be null, and ShowItem and Refresh test each one before using it.
        EffectItems.push_back({row->gameObject()->GetComponent<eng::Image>(),
                               eng::WidgetLookup::Find<eng::Text>(*row, "Lv"), eng::WidgetLookup::Find<eng::Text>(*row, "Info"),
                               eng::WidgetLookup::Find(*row, "Lock"), eng::WidgetLookup::Find(*row, "UnLock")});
    }
}

// A null model leaves the earlier contents on screen but disarms the wear and advance buttons,
// since their handlers do nothing without a Model.
void EquipInfoPanel::ShowItem(EquipItemModel* model) {
    Model = model;
    if (!Model) return;
    // The slot's number is used as the child index, so the icons in the layout must stand in
    // EquipType order.
    MainEquipItem::ShowOnlyChild(IconListTra.get(), static_cast<int>(Model->EquipType));
    if (MainEquipItemCom) MainEquipItemCom->Init(Model);
    if (NameTmp) NameTmp->set_text(Model->Name());
    if (GradeTmp) GradeTmp->set_text(std::string(EnumName(Model->Grade())));
    // The layout holds a row per effect; a piece with more effects than rows shows the first ones.
    const int effects = static_cast<int>(Model->EffectInfos.size());
    if (effects > static_cast<int>(EffectItems.size()))
        eng::Log::Warning("EquipInfoPanel: piece {} has {} effects and the panel {} rows", Model->ID(), effects, EffectItems.size());
    for (std::size_t i = 0; i < EffectItems.size(); ++i) {
        const EffectRow& row = EffectItems[i];
        // With 2 effects and 4 rows, rows 0 and 1 are shown and rows 2 and 3 hidden, which also
        // clears what a previous piece with more effects had left.
        const bool shown = static_cast<int>(i) < effects;
        if (row.back) row.back->gameObject()->SetActive(shown);
        if (!shown) continue;
        if (row.lv) row.lv->set_text("等级" + std::to_string(Model->AttributeLv(static_cast<int>(i))));
        if (row.info) row.info->set_text(Model->AttributeInfo(static_cast<int>(i)));
    }
    Refresh();
}

std::string EquipInfoPanel::DamageText(const EquipItemModel& model) {
    // The parts are fractions that are simply added: 0.10 + 0.02 + 0.005 gives 0.125, shown as
    // "+12.50%".
    const float value = model.BaseValue() + model.TryGetAttributeValue(2, 0) + model.TryGetAttributeValue(4, 0);
    return fmt::format("+{:.2f}%", static_cast<double>(value) * 100.0);
}

bool EquipInfoPanel::IsWorn() const {
    // A piece is worn when its slot's current index is its own Index. Without an owning Equip it
    // counts as not worn.
    return Model && Model->Equip && Model->Equip->CurrentIndex(Model->EquipType) == Model->Index;
}

bool EquipInfoPanel::CanLevelUp() const {
    const WorldModel* world = DataContral::CurrentWorld();
    // The piece's own condition and the coins must both hold. A missing model or world gives
    // false, which is why LevelUpBtnCB can use both unchecked once this has passed.
    return Model && world && Model->CanAdvanced() && world->IsCurrencyEnough(CurrencyType::Coin, Model->Consume());
}

void EquipInfoPanel::Refresh() {
    if (!Model) return;
    const WorldModel* world = DataContral::CurrentWorld();
    if (CardScaleTmp) {
        CardScaleTmp->set_text(std::to_string(Model->LocalLV()) + " / " + std::to_string(Model->LocalMaxLV()));
        CardScaleTmp->set_color(Model->CanAdvanced() ? kGood : kBad);
    }
    if (CoinConsumeTmp) {
        CoinConsumeTmp->set_text(GameExtension::ToNumString(Model->Consume(), 0));
        // Without a current world the coins count as missing and the price turns red.
        const bool enough = world && world->IsCurrencyEnough(CurrencyType::Coin, Model->Consume());
        CoinConsumeTmp->set_color(enough ? kGood : kBad);
    }
    // The engine's text has no size tags: the rank and its maximum in one size.
    if (LevelScaleTmp) LevelScaleTmp->set_text(std::to_string(Model->Rank()) + "/" + std::to_string(Model->MaxRank()));
    if (DamageTmp) DamageTmp->set_text(DamageText(*Model));
    for (std::size_t i = 0; i < EffectItems.size(); ++i) {
        const EffectRow& row = EffectItems[i];
        // Rows count from 0 but the unlock query counts from 1, so row 0 asks about effect 1. The
        // text getters in ShowItem take the zero-based number instead.
        const bool on = Model->IsUnlockAttribute(static_cast<int>(i) + 1);
        if (row.lock) row.lock->gameObject()->SetActive(!on);
        if (row.unlock) row.unlock->gameObject()->SetActive(on);
        if (row.info) row.info->set_color(on ? kInfoOn : kGrey);
        if (row.lv) row.lv->set_color(on ? kLvOn : kGrey);
        if (row.back) row.back->set_color(on ? kRowOn : kRowOff);
    }
    // The same test guards the tap in LevelUpBtnCB, so the button's look and its effect follow one
    // rule.
    if (LevelUpBtn) LevelUpBtn->set_interactable(CanLevelUp());
    if (EquipInfoTmp) EquipInfoTmp->set_text(std::string(IsWorn() ? kTakeOffText : kWearText));
}

void EquipInfoPanel::EquipBtnCB() {
    if (!Model || !Model->Equip) return;
    // The state is read before the change to pick the action and again after it for the label, so
    // the label shows what the model really holds.
    if (IsWorn()) {
        Model->Equip->RemoveEquip(Model->EquipType);
    } else {
        Model->Equip->SelectEquip(*Model);
    }
    if (EquipInfoTmp) EquipInfoTmp->set_text(std::string(IsWorn() ? kTakeOffText : kWearText));
    CloseBtnCB();
}

void EquipInfoPanel::LevelUpBtnCB() {
    // The button follows the balance, but a tap in the frame the coins went must not advance free.
    if (!CanLevelUp()) {
        // Redraws the price and the button, which were evidently drawn for an older balance.
        Refresh();
        return;
    }
    PlayEffect();
    if (AudioControl* audio = AudioControl::Inst()) audio->ShowSFX(kLevelUpSound, 0, 1);
    if (LvTextTmp) {
        eng::Transform* lv = LvTextTmp->transform();
        // Finishes a punch that is still running, so the label is back at its resting scale.
        // Otherwise a quick second tap would punch from a scale in mid-swing and settle there.
        eng::Tweens::Complete(lv);
        eng::DOPunchScale(lv, glm::vec3(kInfoPunch), kInfoPunchSeconds, kInfoPunchVibrato, 1.0f);
    }
    // The amount is a change to the balance, hence the minus. The price is for the coming rank, so
    // it has to be read and paid before Advanced moves the piece on.
    DataContral::CurrentWorld()->SetCurrency(CurrencyType::Coin, -Model->Consume());
    Model->Advanced();
    Refresh();
    // Sent after the advance, so the event carries the new rank.
    if (SDKManager::Inst)
        SDKManager::Inst->SendEvent("upgrade", {{"number4", std::to_string(Model->Rank())}, {"id", std::to_string(Model->ID())}});
}

void EquipInfoPanel::PlayEffect() {
    if (!EffectImg) return;
    eng::Transform* burst = EffectImg->transform();
    // The growth runs on the transform and the fade on the image. Both targets need a kill, or an
    // old tween would go on working against the restarted burst.
    eng::Tweens::Kill(burst);
    eng::Tweens::Kill(EffectImg.get());
    EffectImg->gameObject()->SetActive(true);
    burst->set_localScale(glm::vec3(0.4f));
    eng::Color c = EffectImg->color();
    c.a = 1.0f;
    EffectImg->set_color(c);
    eng::DOScale(burst, 1.4f, kInfoBurstSeconds).SetEase(eng::Ease::OutQuad);
    // The image is also the fade's target, which lets the kill above find it. When the burst ends
    // the image stays active at alpha 0, and the next call resets its scale and alpha.
    eng::Image* img = EffectImg.get();
    eng::DOFloat(
        img, [img] { return img->color().a; },
        [img](float a) {
            // The colour is read afresh at each step, so only alpha is changed.
            eng::Color k = img->color();
            k.a = a;
            img->set_color(k);
        },
        0.0f, kInfoBurstSeconds);
}

void EquipInfoPanel::CloseBtnCB() {
    if (UIRoot::Inst) UIRoot::Inst->Close<EquipInfoPanel>(true);
}

void EquipInfoPanel::Close() {
    for (Binding& b : bindings_) {
        if (b.button) b.button->onClick.RemoveListener(b.id);
    }
    // Emptied so that a repeated Close has nothing left to unbind.
    bindings_.clear();
    PopupPanel::Close();
}
