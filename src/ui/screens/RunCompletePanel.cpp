/*
 * Shows how a run ended, pays for a win and advances the skin bar. Init starts the ISkin routine,
 * then reads the result from RunGameControl and pays at once, while ISkin animates the bar and
 * ends either in the new-skin offer or in InitMain, which reveals the result's button. skinDue_
 * marks a step still owed, so that the routine and Close together add it no more than once.
 */
#include "ui/screens/RunCompletePanel.h"

#include "core/Const.h"
#include "core/GameExtension.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/WidgetLookup.h"
#include "model/DataContral.h"
#include "model/ModelHooks.h"
#include "model/RunGameModel.h"
#include "present/AudioControl.h"
#include "run/RunGameControl.h"
#include "ui/UIRoot.h"
#include "ui/screens/LoadPanel.h"
#include "ui/screens/NewRunSkinPanel.h"
#include "ui/screens/RunGamePanel.h"
#include "ui/screens/RunMainPanel.h"

#include <fmt/format.h>

#include <algorithm>

namespace {

constexpr const char* kRunResultSound = "打完boss后结算弹窗出现就播";

void RunResultShow(const eng::Component* c, bool active) {
    if (c) GameExtension::SetActiveBetter(c->gameObject(), active);
}

}  // namespace

void RunCompletePanel::Init() {
    BasePanel::Init();
    using eng::WidgetLookup;
    const eng::Transform& t = *transform();
    RootTra = WidgetLookup::Find<eng::RectTransform>(t, "Root");
    SkinImg = WidgetLookup::Find<eng::Image>(t, "Root/Skin");
    WinTra = WidgetLookup::Find<eng::RectTransform>(t, "Root/Win");
    FailTra = WidgetLookup::Find<eng::RectTransform>(t, "Root/Fail");
    BlackSkinImg = WidgetLookup::Find<eng::Image>(t, "Root/Skin/BlackSkin");
    ShowSkinImg = WidgetLookup::Find<eng::Image>(t, "Root/Skin/ShowSkin");
    SkinProgressTmp = WidgetLookup::Find<eng::Text>(t, "Root/Skin/SkinProgress");
    WinBtn = WidgetLookup::Find<eng::Button>(t, "Root/Win/Win");
    FailBtn = WidgetLookup::Find<eng::Button>(t, "Root/Fail/Fail");
    RewardTmp = WidgetLookup::Find<eng::Text>(t, "Root/Win/Reward/Value");
    // Both buttons start hidden, so the result cannot be dismissed with them until InitMain shows
    // them after the bar or the offer.
    RunResultShow(WinBtn.get(), false);
    RunResultShow(FailBtn.get(), false);
    if (WinBtn) winClick_ = WinBtn->onClick.AddListener([this] { CloseBtnCB(); });
    if (FailBtn) failClick_ = FailBtn->onClick.AddListener([this] { CloseBtnCB(); });

    UIRoot* ui = UIRoot::Inst;
    // The counters above the results, so the reward is seen arriving.
    if (RunMainPanel* start = ui ? ui->Get<RunMainPanel>() : nullptr) start->ShowCurrency();
    StartRoutine(ISkin());
    if (AudioControl* audio = AudioControl::Inst()) audio->ShowSFX(kRunResultSound);

    // Won only by bringing the boss down: a big slime the boss reached first has lost.
    const RunGameControl* control = RunGameControl::Inst;
    // A missing controller or a run that has not ended counts as lost.
    IsWin = control && control->IsEndGame && control->Result();
    RunResultShow(WinTra.get(), IsWin);
    RunResultShow(FailTra.get(), !IsWin);
    if (IsWin) PayReward();
}

void RunCompletePanel::PayReward() {
    RunGameModel* run = DataContral::RunGame();
    if (!run) return;
    // The reward belongs to the level just won: read before moving on.
    Reward = run->BossReward();
    run->AddLevel();
    DataContral::SaveData();
    if (RewardTmp) RewardTmp->set_text("+" + GameExtension::ToNumString(Reward, 0));
    // The coins fly from the reward text, or from the panel itself when that text is missing.
    const glm::vec3 from = RewardTmp ? RewardTmp->transform()->position() : transform()->position();
    ModelHooks::CreditCurrency(CurrencyType::Coin, Reward, kRewardIcons, from);
}

void RunCompletePanel::Close() {
    if (WinBtn) WinBtn->onClick.RemoveListener(winClick_);
    if (FailBtn) FailBtn->onClick.RemoveListener(failClick_);
    // With the references cleared, a repeated Close removes nothing and a late InitMain has no
    // button to show.
    WinBtn = nullptr;
    FailBtn = nullptr;
    // Closed before the bar's count ended: the run's tenth is kept all the same.
    StoreSkinStep();
    if (UIRoot* ui = UIRoot::Inst) {
        if (RunMainPanel* start = ui->Get<RunMainPanel>()) start->HideCurrency();
    }
    BasePanel::Close();
}

// Takes one of three ways: at the last wing it shows 0% and goes on to the button; a bar already
// full goes to the offer; otherwise the bar counts up one step, the step is stored, and the
// model's answer decides between offer and button.
eng::Routine RunCompletePanel::ISkin() {
    RunGameModel* run = DataContral::RunGame();
    if (!run) {
        eng::Log::Error("RunCompletePanel: no runner progress, the skin bar is left out");
        InitMain();
        co_return;
    }
    RunResultShow(SkinImg.get(), true);
    if (auto icon = eng::Resources::Load<eng::Sprite>(run->NextWingIcon())) {
        if (BlackSkinImg) BlackSkinImg->set_sprite(icon);
        if (ShowSkinImg) ShowSkinImg->set_sprite(icon);
    }
    auto show = [this](float v, const std::string& text) {
        if (SkinProgressTmp) SkinProgressTmp->set_text(text);
        if (ShowSkinImg) ShowSkinImg->set_fillAmount(v);
    };
    const bool max = run->IsWingMax();
    const float stored = run->WingProgress();
    float p = 0.0f;
    if (max) {
        show(p, "0%");
    } else if (stored >= 1.0f) {
        p = 1.0f;
        show(p, "100%");
    } else {
        p = stored;
        // Seven significant digits hide the float's tail: a stored 0.3 reads "30%".
        show(p, fmt::format("{:.7g}%", p * 100.0f));
    }
    // From here until the step is stored, closing the panel still counts this run.
    skinDue_ = !max && p < 1.0f;
    if (SkinImg) eng::DOPunchScale(SkinImg->transform(), glm::vec3(0.1f), 0.6f, 6, 1.0f);
    co_await eng::Seconds(0.6f);

    // A full bar that was declined last time offers the skin again.
    if (p >= 1.0f) {
        co_await eng::Seconds(0.2f);
        OpenNewSkin();
        co_return;
    }
    if (max) {
        InitMain();
        co_return;
    }
    // The count stops at a full bar: from 0.95 it goes to 1.0, not 1.05.
    const float target = std::min(stored + kSkinStep, 1.0f);
    auto count = [show](float v) { show(v, fmt::format("{:.0f}%", v * 100.0f)); };
    eng::DOFloat(SkinImg.get(), [stored] { return stored; }, count, target, 0.5f);
    // The wait is as long as the tween, so the step is stored once the count has run out.
    co_await eng::Seconds(0.5f);
    const bool full = StoreSkinStep();
    // The bar ends on the model's value instead of the tween's target, so the screen agrees with
    // what was saved.
    count(run->WingProgress());
    co_await eng::Seconds(0.2f);
    if (full) {
        OpenNewSkin();
    } else {
        InitMain();
    }
}

bool RunCompletePanel::StoreSkinStep() {
    if (!skinDue_) return false;
    // Cleared before the model is touched: after ISkin has stored the step, the call in Close
    // finds nothing due and returns false.
    skinDue_ = false;
    RunGameModel* run = DataContral::RunGame();
    if (!run) return false;
    const bool full = run->AddWingProgress(kSkinStep);
    DataContral::SaveData();
    return full;
}

void RunCompletePanel::OpenNewSkin() {
    if (UIRoot::Inst && UIRoot::Inst->Add<NewRunSkinPanel>()) return;  // it calls InitMain when it closes
    // With no offer to call InitMain later, the button has to be shown here, or the player could
    // not go on.
    InitMain();
}

void RunCompletePanel::InitMain() {
    if (mainShown_) return;
    mainShown_ = true;
    // Both are switched on, but each sits under its own block, Root/Win or Root/Fail, and Init
    // left only one of those visible.
    RunResultShow(WinBtn.get(), true);
    RunResultShow(FailBtn.get(), true);
}

void RunCompletePanel::CloseBtnCB() {
    if (closing_) return;
    closing_ = true;
    // The engine and the UI root are held in locals, so the steps after the panel's own close need
    // no member.
    eng::Engine& engine = eng::Engine::Get();
    UIRoot* ui = UIRoot::Inst;
    if (ui) {
        ui->Close<RunCompletePanel>(true);  // nothing of this screen is touched after
        ui->Close<RunGamePanel>(true);
        ui->Close<RunMainPanel>(true);
        if (LoadPanel* load = ui->Add<LoadPanel>()) load->Show(kLoadSeconds, nullptr);
    }
    engine.LoadScene(Const::RunScene);
}
