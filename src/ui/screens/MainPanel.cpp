/*
 * Drives the screen shown before a run: upgrade items, level markers, the run's time, reward
 * videos, the currency bar and the buttons to other screens. Init finds the widgets, subscribes,
 * fills the screen and may start a run or a tutorial by itself; Close takes the subscriptions
 * back. StartBtnCB swaps the menu widgets for the GamePanel HUD and then starts the game
 * controller. Currency on its way to the bar is held by flight_, which is made to land whenever
 * the panel is hidden, closed or loses focus, so that no amount is left in the air.
 */
#include "ui/screens/MainPanel.h"

#include "core/Const.h"
#include "core/GameExtension.h"
#include "core/RedPointNames.h"
#include "core/RedPointTree.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/LayerMask.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/WidgetLookup.h"
#include "game/BaseGameControl.h"
#include "game/BasePlayer.h"
#include "game/MainGameControl.h"
#include "model/DataContral.h"
#include "model/EvolveModel.h"
#include "model/EvtArgRead.h"
#include "model/LevelModel.h"
#include "model/ModelHooks.h"
#include "model/PlayerInfo.h"
#include "model/SkinItemModel.h"
#include "model/SkinModel.h"
#include "model/WorldModel.h"
#include "present/CameraControl.h"
#include "tutorial/TutorialManager.h"
#include "ui/ADButton.h"
#include "ui/BottomRoot.h"
#include "ui/MainItemCom.h"
#include "ui/UIGraphicRaycaster.h"
#include "ui/UIRoot.h"
#include "ui/screens/GamePanel.h"
#include "ui/screens/ScreenTemplates.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kLevelsPath = "Root/Middle/Levels";

float GameTimeAttribute() {
    const EvolveModel* evolve = DataContral::EvolveSystem();
    return evolve ? evolve->GetAttribute(AttributeType::GameTime) : 0.0f;
}

// "+" and the amount in the general number format: up to 7 significant digits, no separators.
std::string PlusAmount(float value) {
    // 32 bytes hold the longest finite result, sign and exponent included. 1500 gives "+1500",
    // while 12345678 has more than seven digits and gives "+1.234568e+07".
    char buf[32];
    std::snprintf(buf, sizeof buf, "+%.7g", static_cast<double>(value));
    return buf;
}

void OpenByName(std::string_view name) {
    if (UIRoot::Inst) UIRoot::Inst->Add(name);
}

// The new-skin offer as a back event. When it runs, the skin may have been unlocked meanwhile, and
// a screen that has closed since offers nothing (its successor queues its own). Over a tutorial's
// spotlight it would hide the target, so it waits for the next return instead.
std::function<void()> MainNewSkinOffer(eng::Ref<MainPanel> self, int skin) {
    // The closure keeps a Ref and the skin's number instead of pointers into the models, and looks
    // the models up again when it runs, because the world may have changed between queueing and
    // running.
    return [self, skin] {
        if (!self || !UIRoot::Inst) return;
        const WorldModel* world = DataContral::CurrentWorld();
        const SkinModel* now = world ? world->Skin.get() : nullptr;
        if (!now || now->LastUnlockSkin() != skin) return;
        const SkinItemModel* m = now->GetItemModel(skin);
        if (!m || m->IsUnlock()) return;
        if (ModelHooks::IsShowingTutorial()) {
            // Queues a fresh closure with the same panel and skin, so all the checks above run
            // again next time.
            UIRoot::Inst->BackEvts.push(MainNewSkinOffer(self, skin));
            return;
        }
        OpenByName("NewSkinPanel");
    };
}

}  // namespace

// The order matters: FindWidgets binds flight_ and fills the references that the later steps use,
// and the currency listeners are in place before the counters are first filled. The automatic
// starts and tutorials come last, when the screen is complete.
void MainPanel::Init() {
    BasePanel::Init();
    FindWidgets();
    EvtDispatcher::AddListener(Events::OnCurrencyChange, EvtListener(this, &MainPanel::OnCurrencyChange));
    EvtDispatcher::AddListener(Events::OnMainItemUp, EvtListener(this, &MainPanel::OnMainItemUp));
    EvtDispatcher::AddListener(Events::OnSkinChange, EvtListener(this, &MainPanel::OnSkinChange));
    subscribed_ = true;
    BindButtons();
    InitTaskBadge();
    ModelHooks::CurrencyFlight = this;

    HideCurrency();
    flight_.RefreshCounter(CurrencyType::Coin);
    flight_.RefreshCounter(CurrencyType::Diamond);
    InitItems();
    StartRoutine(IInitTop());
    InitOther();
    InitBottom();

    if (ZoomTge) {
        zoomListener_ = ZoomTge->onValueChanged.AddListener([this](bool on) { ZoomTgeCB(on); });
        // Set after binding: a kept zoom-out reaches the camera of the new visit.
        if (const WorldModel* world = DataContral::CurrentWorld()) ZoomTge->set_isOn(world->ZoomState());
    }

    PlayerInfo* player = DataContral::playerData.get();
    // This may start the run before the level checks below are reached. A second StartBtnCB from
    // the first-level branch is then stopped by started_.
    if (player && player->ShowNewTutorial) StartBtnCB();

    const LevelModel* level = DataContral::CurrentLevel();
    if (!level || level->ID() != 1) return;
    // The first level shows only the middle upgrade.
    if (ItemComListTra) {
        // Children 0 and 2 are hidden and child 1 stays; the bound check lets a shorter list pass.
        for (int i : {0, 2}) {
            if (i < ItemComListTra->childCount()) ItemComListTra->GetChild(i)->gameObject()->SetActive(false);
        }
    }
    const WorldModel* world = DataContral::CurrentWorld();
    const int played = world ? world->PlayNum() : 0;
    if (played == 1) {
        StartBtnCB();
    } else if (played == 2 && player && player->ShowUPTutorial) {
        // The flag is cleared before the tutorial begins, so building this screen again at the
        // same play count does not repeat it. The tutorial for the fourth play below follows the
        // same rule.
        player->ShowUPTutorial = false;
        TutorialManager::ShowNewTutorial();
    } else if (played == 4 && player && player->ShowADTutorial) {
        player->ShowADTutorial = false;
        TutorialManager::ShowADTutorial();
    }
}

void MainPanel::FindWidgets() {
    using eng::WidgetLookup;
    const eng::Transform& t = *transform();
    CurrencyTra = WidgetLookup::Find<eng::RectTransform>(t, "Currency");
    RootTra = WidgetLookup::Find<eng::RectTransform>(t, "Root");
    Currency1Img = WidgetLookup::Find<eng::Image>(t, "Currency/Currency1");
    Currency2Img = WidgetLookup::Find<eng::Image>(t, "Currency/Currency2");
    TopTra = WidgetLookup::Find<eng::RectTransform>(t, "Root/Top");
    ItemComListTra = WidgetLookup::Find(t, "Root/Middle/ItemComList");
    SettingBtn = WidgetLookup::Find<eng::Button>(t, "Root/Top/Setting");
    ZoomTge = WidgetLookup::Find<eng::Toggle>(t, "Root/Top/Zoom");
    LevelsImg = WidgetLookup::Find<eng::Image>(t, kLevelsPath);
    TimeImg = WidgetLookup::Find<eng::Image>(t, "Root/Middle/Time");
    TimeValueTmp = WidgetLookup::Find<eng::Text>(t, "Root/Middle/Time/TimeValue");
    ADTra = WidgetLookup::Find<eng::RectTransform>(t, "Root/Middle/AD");
    // Returns null when the node is missing, so the three video buttons can each be absent; their
    // callbacks and AddListener calls test for that.
    auto adButton = [&t](const char* path) -> ADButton* {
        eng::Transform* node = WidgetLookup::Find(t, path);
        return node ? ScreenTemplates::Widget<ADButton>(*node->gameObject()) : nullptr;
    };
    SpeedADBtn = adButton("Root/Middle/AD/SpeedAD");
    TimeADBtn = adButton("Root/Middle/AD/TimeAD");
    FreeCoinADBtn = adButton("Root/Middle/AD/FreeCoinAD");
    SpeedADFinishImg = WidgetLookup::Find<eng::Image>(t, "Root/Middle/AD/SpeedADFinish");
    TimeADFinishImg = WidgetLookup::Find<eng::Image>(t, "Root/Middle/AD/TimeADFinish");
    OtherTra = WidgetLookup::Find<eng::RectTransform>(t, "Root/Middle/Other");
    TaskBtn = WidgetLookup::Find<eng::Button>(t, "Root/Middle/Other/Task");
    FightBtn = WidgetLookup::Find<eng::Button>(t, "Root/Middle/Other/Fight");
    SkinBtn = WidgetLookup::Find<eng::Button>(t, "Root/Middle/Other/Skin");
    MiniGameBtn = WidgetLookup::Find<eng::Button>(t, "Root/Middle/Other/MiniGame");
    StartBtn = WidgetLookup::Find<eng::Button>(t, "Root/Middle/Start");
    // Parts of the layout with no behaviour; looked up so that a layout missing them is reported.
    for (const char* path : {"Currency/Title", "Currency/Currency1/Icon", "Currency/Currency1/Num",
                             "Currency/Currency1/Button/Icon_Add", "Root/Middle", "Root/Middle/Levels/LevelItem",
                             "Root/Middle/Other/Task/RedPoint"}) {
        WidgetLookup::Find(t, path);
    }
    // The lambda asks GetCurrencyTra at the time of use, so flight_ does not keep a copy of the
    // icon references. The bind has to precede any counter refresh or change of the bar's order.
    flight_.Bind(*this, "MainPanel", [this](CurrencyType type) { return GetCurrencyTra(type); }, CurrencyTra.get());
    SetActive(SpeedADFinishImg.get(), false);
    SetActive(TimeADFinishImg.get(), false);
}

void MainPanel::BindButtons() {
    // Each listener id is stored with its button, because Close needs the pair to remove it.
    // Widgets that were not found are skipped and leave no entry.
    auto bind = [this](const eng::Ref<eng::Button>& button, void (MainPanel::*cb)()) {
        if (button) bindings_.push_back({button, button->onClick.AddListener([this, cb] { (this->*cb)(); })});
    };
    auto adBind = [&bind](const eng::Ref<ADButton>& ad, void (MainPanel::*cb)()) {
        if (ad) bind(ad->Btn, cb);
    };
    adBind(SpeedADBtn, &MainPanel::SpeedADBtnCB);
    adBind(TimeADBtn, &MainPanel::TimeADBtnCB);
    adBind(FreeCoinADBtn, &MainPanel::FreeCoinADBtnCB);
    bind(SettingBtn, &MainPanel::SettingBtnCB);
    bind(TaskBtn, &MainPanel::TaskBtnCB);
    bind(FightBtn, &MainPanel::FightBtnCB);
    bind(SkinBtn, &MainPanel::SkinBtnCB);
    bind(MiniGameBtn, &MainPanel::MiniGameBtnCB);
    bind(StartBtn, &MainPanel::StartBtnCB);
}

// Pairs the list's children with the upgrade models by position. With four widgets and three
// models, index 3 is logged and the loop ends, leaving that widget without a model; surplus models
// are simply not shown.
void MainPanel::InitItems() {
    const EvolveModel* evolve = DataContral::EvolveSystem();
    if (!ItemComListTra || !evolve) return;
    const int n = ItemComListTra->childCount();
    for (int i = 0; i < n; ++i) {
        if (i >= static_cast<int>(evolve->ItemModels.size())) {
            eng::Log::Error("MainPanel: item widget {} has no upgrade item", i);
            break;
        }
        auto* item = ScreenTemplates::Widget<MainItemCom>(*ItemComListTra->GetChild(i)->gameObject());
        // Index is set first, so it already holds the widget's position while Init runs.
        item->Index = i;
        item->Init(evolve->ItemModels[static_cast<std::size_t>(i)]);
    }
}

// Until the wait is over, the currency bar keeps the order that HideCurrency gave it in Init.
eng::Routine MainPanel::IInitTop() {
    co_await eng::Seconds(0.1f);
    InitTop();
}

void MainPanel::InitOther() {
    SetTime(GameTimeAttribute(), true);
    InitLevels();
    QueueNewSkinOffer();
    if (FreeCoinADBtn) {
        // The label reads the same GetReward value that FreeCoinADBtnCB pays out, but at a
        // different moment: the payment asks for it again when the video's answer arrives.
        WorldModel* world = DataContral::CurrentWorld();
        if (auto* text = FreeCoinADBtn->gameObject()->GetComponentInChildren<eng::Text>(true); text && world) {
            text->set_text(PlusAmount(world->GetReward(CurrencyType::Coin)));
        }
    }
}

// Picks the level for the leftmost marker so that the current level sits third where possible.
// Level 2 gives 1 and level 7 gives 5. Near the end the window stops sliding, and the last of the
// kLevelMarkers markers shows MaxLevelNum.
int MainPanel::FirstMarkerLevel(int levelId) {
    if (levelId < 3) return 1;
    if (levelId > Const::MaxLevelNum - 2) return Const::MaxLevelNum - (kLevelMarkers - 1);
    return levelId - 2;
}

void MainPanel::InitLevels() {
    const LevelModel* level = DataContral::CurrentLevel();
    if (!LevelsImg || !level) return;
    const int current = level->ID();
    const int first = FirstMarkerLevel(current);
    eng::Transform* track = LevelsImg->transform();
    // The smaller of the child count and kLevelMarkers bounds the loop, so extra children stay
    // untouched. At level 7 the first marker shows 5: levels 5 and 6 are marked finished, 7 is
    // current, and later ones are neither.
    for (int k = 0; k < std::min(track->childCount(), kLevelMarkers); ++k) {
        eng::Transform* marker = track->GetChild(k);
        const int shown = first + k;
        if (auto* num = eng::WidgetLookup::Find<eng::Text>(*marker, "Num")) num->set_text(std::to_string(shown));
        if (eng::Transform* finish = eng::WidgetLookup::Find(*marker, "Finish")) finish->gameObject()->SetActive(shown < current);
        if (eng::Transform* cur = eng::WidgetLookup::Find(*marker, "Current")) cur->gameObject()->SetActive(shown == current);
    }
}

void MainPanel::InitBottom() {
    eng::Transform* node = eng::WidgetLookup::Find(*transform(), "Bottom");
    if (!node) return;
    Bottom = ScreenTemplates::Widget<BottomRoot>(*node->gameObject());
    // Init comes before UnlockOnArrival, which works on the bar that has just been set up.
    Bottom->Init();
    Bottom->UnlockOnArrival();
}

void MainPanel::QueueNewSkinOffer() {
    const SkinModel* skins = DataContral::CurrentWorld() ? DataContral::CurrentWorld()->Skin.get() : nullptr;
    if (!skins || !UIRoot::Inst) return;
    const int skin = skins->LastUnlockSkin();
    // A skin number of 0 or less means there is nothing to offer and is not looked up. The closure
    // repeats the unlock check, since the skin can be unlocked while the offer waits.
    const SkinItemModel* model = skin > 0 ? skins->GetItemModel(skin) : nullptr;
    if (!model || model->IsUnlock()) return;
    UIRoot::Inst->AddBackEvts(MainNewSkinOffer(eng::Ref<MainPanel>(this), skin));
}

void MainPanel::StartBtnCB() {
    // The run can be asked for by a tap and by two places in Init; the flag lets just the first
    // request through, so the HUD and the controller are started once per panel.
    if (started_) return;
    started_ = true;
    // The HUD is added before the controller starts, so it can already be found through UIRoot
    // when the controller's start code runs.
    StartGame();
    if (BaseGameControl* control = BaseGameControl::Inst) {
        control->StartGame();
    } else {
        eng::Log::Error("MainPanel: start pressed with no game controller");
    }
    if (FreeCoinADBtn) FreeCoinADBtn->gameObject()->SetActive(false);
}

// Hides the menu widgets but leaves the speed and time video buttons alone, which is why
// GrantTimeBuff has to handle a run that is already going.
void MainPanel::StartGame() {
    SetActive(ItemComListTra.get(), false);
    SetActive(OtherTra.get(), false);
    SetActive(StartBtn.get(), false);
    SetActive(LevelsImg.get(), false);
    SetActive(TimeImg.get(), false);
    SetActive(Bottom.get(), false);
    if (UIRoot::Inst) UIRoot::Inst->Add<GamePanel>();
}

// Replaces the time and its label with an absolute value, unlike GamePanel::SetTime, which adds
// its argument to the clock.
void MainPanel::SetTime(float value, bool /*isInit*/) {
    GameTime = value;
    if (TimeValueTmp) TimeValueTmp->set_text(GameExtension::ToTimeStr(value));
}

// Builds the total anew from the attribute instead of adding to GameTime, so repeated events do
// not stack the buff. If the attribute goes from 30 to 35 while the buff is held, the result is 35
// plus one buff.
void MainPanel::RefreshGameTime() { SetTime(GameTimeAttribute() + (HasTimeBuff ? static_cast<float>(Const::TimeBuffValue) : 0.0f), false); }

void MainPanel::SpeedADBtnCB() {
    if (!SpeedADBtn || HasSpeedBuff) return;
    // The answer can come after the panel is gone, so the callback holds a Ref and tests it.
    // HasSpeedBuff is tested again there because a second request may have been answered first.
    SpeedADBtn->ShowRewardAD("speedbuff", [self = eng::Ref<MainPanel>(this)](bool watched) {
        if (!self || !watched || self->HasSpeedBuff) return;
        self->HasSpeedBuff = true;
        SetActive(self->SpeedADBtn.get(), false);
        SetActive(self->SpeedADFinishImg.get(), true);
        if (MainGameControl* control = MainGameControl::Inst; control && control->Player) {
            control->Player->SetSpeedMultiple(kSpeedBuffMultiple);
        }
    });
}

void MainPanel::TimeADBtnCB() {
    if (!TimeADBtn || HasTimeBuff) return;
    // During a tutorial sequence the buff is part of the lesson: no video.
    if (ModelHooks::IsShowingTutorial()) {
        GrantTimeBuff();
        return;
    }
    TimeADBtn->ShowRewardAD("timebuff", [self = eng::Ref<MainPanel>(this)](bool watched) {
        if (self && watched) self->GrantTimeBuff();
    });
}

void MainPanel::GrantTimeBuff() {
    if (HasTimeBuff) return;
    // Set before RefreshGameTime, which reads this flag to decide whether the buff counts.
    HasTimeBuff = true;
    // With the HUD open the run's clock is already counting, so the seconds are added to what is
    // left. Without it the menu's total is recomputed.
    if (GamePanel* hud = UIRoot::Inst ? UIRoot::Inst->Get<GamePanel>() : nullptr) {
        hud->SetTime(static_cast<float>(Const::TimeBuffValue));
    } else {
        RefreshGameTime();
    }
    SetActive(TimeADBtn.get(), false);
    SetActive(TimeADFinishImg.get(), true);
}

void MainPanel::FreeCoinADBtnCB() {
    if (!FreeCoinADBtn) return;
    if (freeCoinPaid_) return;
    FreeCoinADBtn->ShowRewardAD("freecoin", [self = eng::Ref<MainPanel>(this)](bool watched) {
        // Paid once, also when the game started (and hid the button) while the answer was on its way.
        if (!self || !watched || self->freeCoinPaid_ || !self->FreeCoinADBtn) return;
        self->freeCoinPaid_ = true;
        eng::GameObject* button = self->FreeCoinADBtn->gameObject();
        button->SetActive(false);
        WorldModel* world = DataContral::CurrentWorld();
        if (!world) return;
        // The button is hidden by now, and its position still serves as the point the 15 icons fly
        // from.
        self->ShowCurrency(CurrencyType::Coin, button->transform()->position(), world->GetReward(CurrencyType::Coin), 15);
    });
}

// Adding and removing both build their callback here, so the owner and tag are the same in both
// calls. A lambda cannot be compared, so these two have to stay in step.
RedPointNode::CallBack MainPanel::TaskBadgeCallBack() {
    return RedPointNode::CallBack(this, kTaskBadgeTag, [this](int count) { SetActive(TaskRedPoint.get(), count > 0); });
}

void MainPanel::InitTaskBadge() {
    // The task button's dot is lit while any daily task has a reward waiting.
    if (TaskBtn) TaskRedPoint = eng::WidgetLookup::Find<eng::Image>(*TaskBtn->transform(), "RedPoint");
    RedPointTree& tree = RedPointTree::Inst();
    tree.AddCallBack(RedPointNames::DayTask, TaskBadgeCallBack());
    // Sets the dot from the present count, so it is right without waiting for the next change.
    SetActive(TaskRedPoint.get(), tree.GetRedPointCnt(RedPointNames::DayTask) > 0);
}

void MainPanel::DropTaskBadge() { RedPointTree::Inst().RemoveCallBack(RedPointNames::DayTask, TaskBadgeCallBack()); }

void MainPanel::SettingBtnCB() { OpenByName("SettingPanel"); }
void MainPanel::TaskBtnCB() { OpenByName("DayTaskPanel"); }
void MainPanel::SkinBtnCB() { OpenByName("SkinPanel"); }
void MainPanel::MiniGameBtnCB() { OpenByName("MiniGamePanel"); }

void MainPanel::ZoomTgeCB(bool value) {
    // The choice is stored in the world as well as sent to the camera; Init reads the stored value
    // back into the toggle on the next visit.
    if (WorldModel* world = DataContral::CurrentWorld()) world->set_ZoomState(value);
    if (CameraControl::Inst) CameraControl::Inst->SetZoomState(value);
}

void MainPanel::CloseBtnCB() {
    if (UIRoot::Inst) UIRoot::Inst->Close<MainPanel>(true);
}

void MainPanel::Close() {
    // Landing comes first, while the currency listener is still subscribed and the widgets are
    // still bound, so counters can follow the credited amounts.
    flight_.LandEverything();
    ModelHooks::Clear(ModelHooks::CurrencyFlight, this);
    for (Binding& b : bindings_) {
        if (b.button) b.button->onClick.RemoveListener(b.id);
    }
    bindings_.clear();
    DropTaskBadge();
    if (ZoomTge) ZoomTge->onValueChanged.RemoveListener(zoomListener_);
    // The guard makes a Close without Init, or a second Close, skip the removal. Each listener is
    // rebuilt from the same object and method that Init used.
    if (subscribed_) {
        EvtDispatcher::RemoveListener(Events::OnCurrencyChange, EvtListener(this, &MainPanel::OnCurrencyChange));
        EvtDispatcher::RemoveListener(Events::OnMainItemUp, EvtListener(this, &MainPanel::OnMainItemUp));
        EvtDispatcher::RemoveListener(Events::OnSkinChange, EvtListener(this, &MainPanel::OnSkinChange));
        subscribed_ = false;
    }
    BasePanel::Close();
}

void MainPanel::OnDisable() {
    // Hidden, the flight's routines stop: what was in the air is credited now.
    flight_.LandEverything();
    BasePanel::OnDisable();
}

void MainPanel::OnApplicationFocus(bool focused) {
    if (!focused) flight_.LandAndSave();
}

void MainPanel::OnApplicationQuit() { flight_.LandAndSave(); }

void MainPanel::OnCurrencyChange(EvtArgs args) {
    // An event whose first argument does not read as a currency is ignored.
    if (std::optional<CurrencyType> type = EvtArgRead::Currency(args, 0)) flight_.RefreshCounter(*type);
}

void MainPanel::OnMainItemUp(EvtArgs args) {
    // The first argument names the upgraded attribute; upgrades of other attributes leave the time
    // as it is.
    if (EvtArgRead::Int(args, 0) == static_cast<int>(AttributeType::GameTime)) RefreshGameTime();
}

void MainPanel::OnSkinChange(EvtArgs /*args*/) { RefreshGameTime(); }

void MainPanel::SetCurrentSortLayer(int layer) {
    BasePanel::SetCurrentSortLayer(layer);
    // While the bar is raised it keeps its fixed order. Otherwise it follows the panel: layer 100
    // with an offset of 2 puts it at 102.
    if (!currencyRaised_) flight_.SetBarOrder(layer + currencyOffset_);
    if (Bottom) Bottom->SetLayer(layer);
}

void MainPanel::ShowCurrency() {
    currencyRaised_ = true;
    flight_.SetBarOrder(kRaisedCurrencyOrder);
}

void MainPanel::HideCurrency() {
    currencyRaised_ = false;
    currencyOffset_ = 1;
    // Uses the panel's present layer, which may have changed while the bar was raised, so no
    // earlier order needs to be remembered.
    flight_.SetBarOrder(GetCurrentSortLayer() + currencyOffset_);
}

void MainPanel::InitTop() {
    if (!CurrencyTra) return;
    eng::GameObject* bar = CurrencyTra->gameObject();
    auto* raycaster = bar->GetComponent<eng::GraphicRaycaster>();
    // A raycaster already on the bar is reused, so running this again does not add a second one.
    if (!raycaster) raycaster = bar->AddComponent<UIGraphicRaycaster>();
    raycaster->blockingMask = eng::LayerBit(eng::Canvas::kUILayer);
    raycaster->ignoreReversedGraphics = false;
    currencyOffset_ = 2;
    if (!currencyRaised_) flight_.SetBarOrder(GetCurrentSortLayer() + currencyOffset_);
}

// Currencies without an icon on the bar give null, as does an icon that was not found, so callers
// have to test the result.
eng::Transform* MainPanel::GetCurrencyTra(CurrencyType type) {
    switch (type) {
        case CurrencyType::Coin: return Currency1Img ? Currency1Img->transform() : nullptr;
        case CurrencyType::Diamond: return Currency2Img ? Currency2Img->transform() : nullptr;
        default: return nullptr;
    }
}

// Takes the same data as ShowCurrency in another argument order; both end in flight_.Fly.
void MainPanel::FlyCurrency(CurrencyType type, float amount, int iconCount, const glm::vec3& from) {
    ShowCurrency(type, from, amount, iconCount);
}

void MainPanel::ShowCurrency(CurrencyType type, glm::vec3 startPos, float num, int objNum) {
    flight_.Fly(type, startPos, num, objNum);
}

float MainPanel::PendingCurrency(CurrencyType type) const { return flight_.Pending(type); }

void MainPanel::SetActive(const eng::Component* widget, bool active) {
    // Null is accepted, so callers can pass references to widgets that the layout lacks.
    if (widget) GameExtension::SetActiveBetter(widget->gameObject(), active);
}
