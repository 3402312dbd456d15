#include "app/Autoplay.h"

#include "app/WidgetProbe.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Joystick.h"
#include "engine/Log.h"
#include "game/BaseGameControl.h"
#include "game/BasePlayer.h"
#include "game/PlayerMoveContral.h"
#include "model/DataContral.h"
#include "model/PlayerInfo.h"
#include "tutorial/TutorialPanel.h"
#include "run/RunGameControl.h"
#include "ui/UIRoot.h"
#include "ui/screens/BossPanel.h"
#include "ui/screens/ClockPanel.h"
#include "ui/screens/DeathPanel.h"
#include "ui/screens/GamePanel.h"
#include "ui/screens/MainPanel.h"
#include "ui/screens/RunCompletePanel.h"
#include "ui/screens/RunMainPanel.h"
#include "ui/screens/UnlockNewPanel.h"

namespace {

// Screens the bot answers by name.
constexpr std::string_view kVideoPanel{"VideoPanel"};
constexpr std::string_view kCompletePanel{"CompletePanel"};

// The stick the slime listens to, while it shows (hidden outside the timed phase and under prompts).
eng::Joystick* VisibleJoystick() {
    eng::Joystick* stick = PlayerMoveContral::Inst ? PlayerMoveContral::Inst->joystick.get() : nullptr;
    return stick && stick->visible() ? stick : nullptr;
}

// A press on the button, as a finger's click would give it.
template <class Panel>
void Click(const eng::Ref<eng::Button>& button, Panel* panel, void (Panel::*fallback)()) {
    if (button && button->isActiveAndEnabled()) {
        button->onClick.Invoke();
    } else {
        (panel->*fallback)();
    }
}

// The button at path under the open panel named typeName, when a finger could press it now.
eng::Button* PressableButton(const UIRoot& ui, std::string_view typeName, std::string_view path) {
    const BasePanel* panel = ui.FindByTypeName(typeName);
    const eng::Transform* node = panel ? panel->transform()->Find(path) : nullptr;
    eng::Button* button = node ? node->gameObject()->GetComponent<eng::Button>() : nullptr;
    // Shown is not enough: a screen's input blocker or a row still fading in keeps the finger off.
    std::string covered;
    return button && button->isActiveAndEnabled() && button->interactable() && WidgetProbe::TapPoint(*node, &covered)
               ? button
               : nullptr;
}

}  // namespace

void Autoplay::Set(bool on) {
    if (on == on_) return;
    eng::Log::Info("autoplay {}", on ? "on" : "off");
    on_ = on;
    // Switched off, the bot takes its hand off the stick (and the runner's screen: at the next tick).
    if (eng::Joystick* stick = VisibleJoystick(); !on && stick && stick->isHeld()) stick->Release();
}

void Autoplay::AnswerPrompts() {
    UIRoot* ui = UIRoot::Inst;
    if (!ui) return;
    if (DeathPanel* death = ui->Get<DeathPanel>(); death && !death->IsVideoPending()) {
        Click(death->CloseBtn, death, &DeathPanel::CloseBtnCB);
    }
    if (ClockPanel* clock = ui->Get<ClockPanel>(); clock && !clock->IsVideoPending()) {
        Click(clock->NoBtn, clock, &ClockPanel::NoBtnCB);
    }
    // A tutorial's spotlight lets only its target through: the bot taps that.
    if (TutorialPanel* tutorial = ui->Get<TutorialPanel>(); tutorial && tutorial->HasTarget()) tutorial->TapTarget();
    // An unlock announcement would hold the screen for seconds: the bot does not watch it.
    ui->Close<UnlockNewPanel>(true);
    // The reel's plain take once it has stopped; the wing offer declined.
    if (eng::Button* take = PressableButton(*ui, "BoxReward2Panel", "Root/Close")) take->onClick.Invoke();
    if (eng::Button* no = PressableButton(*ui, "NewWingPanel", "Root/No")) no->onClick.Invoke();
    if (BossPanel* boss = ui->Get<BossPanel>()) {
        const BaseGameControl* game = BaseGameControl::Inst;
        if (game && game->Player && !game->Player->IsAttack && !game->IsEndGame) boss->OnPointerDown();
    }
}

void Autoplay::AnswerScreens(const BaseGameControl& game) {
    UIRoot* ui = UIRoot::Inst;
    if (!ui) return;
    if (!game.IsStartGame && !game.IsEndGame) {
        if (eng::Button* start = PressableButton(*ui, MainPanel::kTypeName, "Root/Middle/Start")) start->onClick.Invoke();
    }
    if (eng::Button* ok = PressableButton(*ui, kVideoPanel, "Root/OK")) ok->onClick.Invoke();
    // The plain reward, never the video.
    if (eng::Button* take = PressableButton(*ui, kCompletePanel, "Root/Main/Other/Close")) take->onClick.Invoke();
}

void Autoplay::AnswerRunScreens(const RunGameControl& game) {
    UIRoot* ui = UIRoot::Inst;
    if (!ui) return;
    if (!game.IsStartGame && !game.IsEndGame) {
        if (eng::Button* start = PressableButton(*ui, RunMainPanel::kTypeName, "Root/Middle/Start")) start->onClick.Invoke();
    }
    for (const char* path : {"Root/Win/Win", "Root/Fail/Fail"}) {
        if (eng::Button* take = PressableButton(*ui, RunCompletePanel::kTypeName, path)) take->onClick.Invoke();
    }
}

void Autoplay::FirstTap(eng::Engine& engine) {
    const glm::vec2 centre{engine.screenWidth() * 0.5f, engine.screenHeight() * 0.5f};
    if (tapDown_) {
        engine.input().PointerUp(centre);
        tapDown_ = false;
        return;
    }
    const GamePanel* hud = UIRoot::Inst ? UIRoot::Inst->Get<GamePanel>() : nullptr;
    const bool waiting = hud && !hud->IsStart && DataContral::playerData && DataContral::playerData->ShowNewTutorial;
    if (!waiting) return;
    engine.input().PointerDown(centre);
    tapDown_ = true;
}

void Autoplay::Tick(eng::Engine& engine) {
    if (!on_) {
        run_.Release(engine);
        return;
    }
    if (RunGameControl* run = RunGameControl::Inst) {
        AnswerRunScreens(*run);
        run_.Tick(engine, *run);
        return;
    }
    BaseGameControl* game = BaseGameControl::Inst;
    if (!game) return;
    FirstTap(engine);
    AnswerPrompts();
    AnswerScreens(*game);
    if (tapDown_ || game->IsEndGame || game->BossStage()) return;
    if (eng::Joystick* stick = VisibleJoystick()) steer_.Steer(*game, *stick, engine.time().time);
}
