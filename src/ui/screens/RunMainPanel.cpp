/*
 * Drives the runner's start screen: it starts the run, leaves for another scene and shows the
 * currency counters. Init finds the widgets, subscribes to currency changes, registers the panel
 * as ModelHooks::CurrencyFlight and opens RunGamePanel; Close lands what is still flying and takes
 * the panel out of the hook and the event. Counter texts and coin flights go through flight_, to
 * which this panel supplies the counters. started_ and leaving_ keep a start and a departure from
 * happening twice or overlapping.
 */
#include "ui/screens/RunMainPanel.h"

#include "core/Const.h"
#include "core/GameExtension.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/WidgetLookup.h"
#include "model/DataContral.h"
#include "model/EvtArgRead.h"
#include "model/ModelHooks.h"
#include "model/RunGameModel.h"
#include "model/WorldModel.h"
#include "present/CameraControl.h"
#include "run/RunGameControl.h"
#include "ui/SkinRoot.h"
#include "ui/UIRoot.h"
#include "ui/screens/LoadPanel.h"
#include "ui/screens/RunGamePanel.h"
#include "ui/screens/ScreenTemplates.h"

#include <algorithm>
#include <optional>

namespace {

void RunMainShow(const eng::Component* widget, bool active) {
    if (widget) GameExtension::SetActiveBetter(widget->gameObject(), active);
}

}  // namespace

std::string RunMainPanel::LevelTitle(int levelIndex) {
    // The index counts from 0 and the title from 1, so index 0 reads "第1关".
    return "更多玩法-史莱姆快跑-第" + std::to_string(levelIndex + 1) + "关";
}

void RunMainPanel::Init() {
    BasePanel::Init();
    // Has to come before the subscription and the hook, because it binds flight_, which both of
    // them lead to.
    FindWidgets();
    EvtDispatcher::AddListener(Events::OnCurrencyChange, EvtListener(this, &RunMainPanel::OnCurrencyChange));
    subscribed_ = true;
    BindButtons();
    // Flights asked for through the model's hooks come to this panel until Close clears the hook.
    ModelHooks::CurrencyFlight = this;

    const RunGameModel* run = DataContral::RunGame();
    if (LevelTmp && run) LevelTmp->set_text(LevelTitle(run->LevelIndex()));
    // Puts the currency bar at its resting order, one above the panel's own layer.
    HideCurrency();
    for (CurrencyType type : {CurrencyType::Coin, CurrencyType::Diamond, CurrencyType::RunCoin}) flight_.RefreshCounter(type);
    // The shortcuts are for development builds only.
    for (const eng::Ref<eng::Button>& debug : {Debug1Btn, Debug2Btn, Debug3Btn}) RunMainShow(debug.get(), DataContral::IsDebug);

    if (SkinRootImg) {
        Skins = ScreenTemplates::Widget<SkinRoot>(*SkinRootImg->gameObject());
        Skins->Init();
    }
    // The HUD opens together with the start screen, so StartBtnCB can fetch it with Get and move
    // its info block.
    if (UIRoot::Inst) UIRoot::Inst->Add<RunGamePanel>();
}

void RunMainPanel::FindWidgets() {
    using eng::WidgetLookup;
    const eng::Transform& t = *transform();
    CurrencyTra = WidgetLookup::Find<eng::RectTransform>(t, "Currency");
    RootTra = WidgetLookup::Find<eng::RectTransform>(t, "Root");
    Currency1Img = WidgetLookup::Find<eng::Image>(t, "Currency/Currency1");
    Currency2Img = WidgetLookup::Find<eng::Image>(t, "Currency/Currency2");
    Currency3Img = WidgetLookup::Find<eng::Image>(t, "Currency/Currency3");
    TitleTmp = WidgetLookup::Find<eng::Text>(t, "Currency/Title");
    TopTra = WidgetLookup::Find<eng::RectTransform>(t, "Root/Top");
    SkinRootImg = WidgetLookup::Find<eng::Image>(t, "Root/Middle/SkinRoot");
    MiddleTra = WidgetLookup::Find<eng::RectTransform>(t, "Root/Middle");
    IconImg = WidgetLookup::Find<eng::Image>(t, "Currency/Currency1/Icon");
    NumTmp = WidgetLookup::Find<eng::Text>(t, "Currency/Currency1/Num");
    SettingBtn = WidgetLookup::Find<eng::Button>(t, "Root/Top/Setting");
    LevelTmp = WidgetLookup::Find<eng::Text>(t, "Root/Top/Level");
    Debug1Btn = WidgetLookup::Find<eng::Button>(t, "Root/Middle/Debug1");
    Debug2Btn = WidgetLookup::Find<eng::Button>(t, "Root/Middle/Debug2");
    Debug3Btn = WidgetLookup::Find<eng::Button>(t, "Root/Middle/Debug3");
    OtherTra = WidgetLookup::Find<eng::RectTransform>(t, "Root/Middle/Other");
    StartBtn = WidgetLookup::Find<eng::Button>(t, "Root/Middle/Start");
    MainItemComBtn = WidgetLookup::Find<eng::Button>(t, "Root/Middle/ItemComList/MainItemCom");
    ItemComListTra = WidgetLookup::Find<eng::RectTransform>(t, "Root/Middle/ItemComList");
    Icon_AddImg = WidgetLookup::Find<eng::Image>(t, "Currency/Currency1/Button/Icon_Add");
    BackBtn = WidgetLookup::Find<eng::Button>(t, "Root/Middle/Other/Back");
    // Bound last, because CurrencyTra is read here and has to be found already. Counters are
    // looked up by type through GetCurrencyTra.
    flight_.Bind(*this, "RunMainPanel", [this](CurrencyType type) { return GetCurrencyTra(type); }, CurrencyTra.get());
}

void RunMainPanel::BindButtons() {
    auto bind = [this](const eng::Ref<eng::Button>& button, void (RunMainPanel::*cb)()) {
        // A missing button gets no entry; bindings_ is the list Close walks to remove the
        // listeners, each of which captures this.
        if (button) bindings_.push_back({button, button->onClick.AddListener([this, cb] { (this->*cb)(); })});
    };
    bind(SettingBtn, &RunMainPanel::SettingBtnCB);
    bind(Debug1Btn, &RunMainPanel::Debug1BtnCB);
    bind(Debug2Btn, &RunMainPanel::Debug2BtnCB);
    bind(Debug3Btn, &RunMainPanel::Debug3BtnCB);
    bind(StartBtn, &RunMainPanel::StartBtnCB);
    bind(BackBtn, &RunMainPanel::BackBtnCB);
}

void RunMainPanel::StartBtnCB() {
    // A second press, or one that comes while the panel is leaving, must not start a run.
    if (started_ || leaving_) return;
    started_ = true;
    // Only the start controls go. The panel itself stays open, since the results screen raises its
    // currency bar and sends the reward through it.
    RunMainShow(ItemComListTra.get(), false);
    RunMainShow(OtherTra.get(), false);
    RunMainShow(SkinRootImg.get(), false);
    RunMainShow(StartBtn.get(), false);
    if (RunGameControl* control = RunGameControl::Inst) {
        control->StartGame();
    } else {
        eng::Log::Error("RunMainPanel: start pressed with no runner controller");
    }
    if (CameraControl::Inst) CameraControl::Inst->SwitchCamMode(FreeCameraType::Runing, kCamSeconds);
    if (RunGamePanel* hud = UIRoot::Inst ? UIRoot::Inst->Get<RunGamePanel>() : nullptr) hud->ChangePlayerInfoPos();
}

void RunMainPanel::BackBtnCB() {
    if (started_) return;  // the back button is hidden once the run is on
    LeaveFor(Const::MainScene);
}

void RunMainPanel::LeaveFor(const std::string& scene) {
    if (leaving_) return;
    eng::Engine& engine = eng::Engine::Get();
    // Leaving for a scene that is not there would strand the player on an empty screen.
    if (!engine.HasScene(scene)) {
        eng::Log::Error("RunMainPanel: there is no scene '{}' to go to", scene);
        return;
    }
    // Set only once the scene is known to exist, so a refused departure leaves the screen usable.
    leaving_ = true;
    if (UIRoot* ui = UIRoot::Inst) {
        ui->Close<RunGamePanel>(true);
        // The panel closes itself here; the load below uses only the engine reference and the
        // scene name, neither of them held in the panel.
        ui->Close<RunMainPanel>(true);
        if (LoadPanel* load = ui->Add<LoadPanel>()) load->Show(kLoadSeconds, nullptr);
    }
    engine.LoadScene(scene);
}

void RunMainPanel::SettingBtnCB() {
    if (UIRoot::Inst) UIRoot::Inst->Add("SettingPanel");
}

void RunMainPanel::Debug1BtnCB() {
    RunGameModel* run = DataContral::RunGame();
    // The listener is bound whether or not debugging is on, so the flag is checked here as well as
    // in Init.
    if (!DataContral::IsDebug || !run) return;
    run->UnlockWing();
    if (Skins) Skins->RefreshAllItem();
}

void RunMainPanel::Debug3BtnCB() {
    RunGameModel* run = DataContral::RunGame();
    if (!DataContral::IsDebug || !run || started_) return;
    run->AddLevel();
    DataContral::SaveData();
    // The level title is written only in Init, so the runner scene is loaded again for the new
    // level.
    LeaveFor(Const::RunScene);
}

void RunMainPanel::CloseBtnCB() {
    if (UIRoot::Inst) UIRoot::Inst->Close<RunMainPanel>(true);
}

void RunMainPanel::Close() {
    // Coins in flight land first, while the counters, the hook and the subscription are still in
    // place.
    flight_.LandEverything();
    ModelHooks::Clear(ModelHooks::CurrencyFlight, this);
    for (Binding& b : bindings_) {
        if (b.button) b.button->onClick.RemoveListener(b.id);
    }
    bindings_.clear();
    // A Close without an Init, or a second one, has no subscription to remove.
    if (subscribed_) {
        EvtDispatcher::RemoveListener(Events::OnCurrencyChange, EvtListener(this, &RunMainPanel::OnCurrencyChange));
        subscribed_ = false;
    }
    BasePanel::Close();
}

void RunMainPanel::OnCurrencyChange(EvtArgs args) {
    // An event whose first argument does not read as a currency is ignored.
    if (std::optional<CurrencyType> type = EvtArgRead::Currency(args, 0)) flight_.RefreshCounter(*type);
}

void RunMainPanel::SetCurrentSortLayer(int layer) {
    BasePanel::SetCurrentSortLayer(layer);
    // While ShowCurrency holds the bar up, a layer change must not pull it down; HideCurrency
    // later works from the layer current by then.
    if (!currencyRaised_) flight_.SetBarOrder(layer + 1);
}

void RunMainPanel::ShowCurrency() {
    currencyRaised_ = true;
    // A fixed order instead of one relative to the panel, so the counters stand above the results.
    flight_.SetBarOrder(kRaisedCurrencyOrder);
}

void RunMainPanel::HideCurrency() {
    currencyRaised_ = false;
    flight_.SetBarOrder(GetCurrentSortLayer() + 1);
}

eng::Transform* RunMainPanel::GetCurrencyTra(CurrencyType type) {
    const eng::Ref<eng::Image>* counter = nullptr;
    switch (type) {
        case CurrencyType::Coin: counter = &Currency1Img; break;
        case CurrencyType::Diamond: counter = &Currency2Img; break;
        case CurrencyType::RunCoin: counter = &Currency3Img; break;
    }
    // Null both for a type with no counter here and for a counter whose image was not found.
    return counter && *counter ? (*counter)->transform() : nullptr;
}

// The entry point for flights from the model's hooks. It only reorders the arguments for the
// ShowCurrency that starts a flight; the one without arguments just raises the bar.
void RunMainPanel::FlyCurrency(CurrencyType type, float amount, int iconCount, const glm::vec3& from) {
    ShowCurrency(type, from, amount, iconCount);
}

void RunMainPanel::ShowCurrency(CurrencyType type, glm::vec3 startPos, float num, int objNum) {
    flight_.Fly(type, startPos, num, objNum);
}

float RunMainPanel::PendingCurrency(CurrencyType type) const { return flight_.Pending(type); }

void RunMainPanel::OnDisable() {
    flight_.LandEverything();  // hidden, the flight's routines stop
    BasePanel::OnDisable();
}

void RunMainPanel::OnApplicationFocus(bool focused) {
    // Losing focus can be the last thing the app hears before the system ends it, so what is in
    // flight is landed and saved now. Regaining focus needs nothing.
    if (!focused) flight_.LandAndSave();
}

void RunMainPanel::OnApplicationQuit() { flight_.LandAndSave(); }
