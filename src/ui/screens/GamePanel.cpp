/*
 * Keeps the game clock and the HUD around it. Time is added and taken through SetTime, which
 * redraws the clock and, at zero, goes on to TimeOut. TimeOut stops the panel's routines and asks
 * the game controller, whose answer either brings extra time and a new timer or leaves everything
 * stopped. Pauses and steering stops are counted, so overlapping requests need as many releases,
 * and steering comes back only while the timed phase runs. Level progress is handed in through
 * RefreshProgress.
 */
#include "ui/screens/GamePanel.h"

#include "core/GameExtension.h"
#include "engine/Engine.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/RoutineScheduler.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/WidgetLookup.h"
#include "game/BaseGameControl.h"
#include "game/MainGameControl.h"
#include "game/PlayerMoveContral.h"
#include "model/DataContral.h"
#include "model/EvolveModel.h"
#include "model/LevelModel.h"
#include "present/UI_3D.h"
#include "sdk/SDKManager.h"
#include "ui/ProgressUI.h"
#include "ui/UIRoot.h"
#include "ui/screens/MainPanel.h"
#include "ui/screens/ScreenTemplates.h"

#include <algorithm>
#include <memory>

namespace {

const eng::Color kTimeColor(1.0f, 1.0f, 1.0f, 1.0f);
const eng::Color kWarnColor(1.0f, 0.0f, 0.0f, 1.0f);

// False when no player data is loaded, in which case the timer starts without waiting for a tap.
bool TutorialPending() { return DataContral::playerData && DataContral::playerData->ShowNewTutorial; }

}  // namespace

void GamePanel::Init() {
    BasePanel::Init();
    using eng::WidgetLookup;
    const eng::Transform& t = *transform();
    RootTra = WidgetLookup::Find<eng::RectTransform>(t, "Root");
    TimeImg = WidgetLookup::Find<eng::Image>(t, "Root/Time");
    TimeValueTmp = WidgetLookup::Find<eng::Text>(t, "Root/Time/TimeValue");
    ProgressImg = WidgetLookup::Find<eng::Image>(t, "Root/Progress");
    ProgressValueImg = WidgetLookup::Find<eng::Image>(t, "Root/Progress/ProgressValue");
    LevelTmp = WidgetLookup::Find<eng::Text>(t, "Root/Progress/Level");
    BossImg = WidgetLookup::Find<eng::Image>(t, "Root/Progress/Boss");
    LengthTra = WidgetLookup::Find<eng::RectTransform>(t, "Root/Progress/Length");
    CurrentImg = WidgetLookup::Find<eng::RectTransform>(t, "Root/Progress/Length/Current");
    CurrentProgressTmp = WidgetLookup::Find<eng::Text>(t, "Root/Progress/Length/Current/CurrentProgress");
    MaxImg = WidgetLookup::Find<eng::RectTransform>(t, "Root/Progress/Length/Max");
    MaxProgressTmp = WidgetLookup::Find<eng::Text>(t, "Root/Progress/Length/Max/MaxProgress");
    PlayerInfoTra = WidgetLookup::Find<eng::RectTransform>(t, "Root/PlayerInfo");
    LVTmp = WidgetLookup::Find<eng::Text>(t, "Root/PlayerInfo/LV");
    EXPProgressImg = WidgetLookup::Find<eng::Image>(t, "Root/PlayerInfo/EXPProgress");
    BigImg = WidgetLookup::Find<eng::Image>(t, "Root/Big");
    FinishTra = WidgetLookup::Find<eng::RectTransform>(t, "Root/Finish");
    TutorialImg = WidgetLookup::Find<eng::Image>(t, "Root/Tutorial");

    if (ProgressValueImg) {
        // Measured once here; RefreshProgress uses it to place the two markers along the bar.
        if (const auto* bar = dynamic_cast<const eng::RectTransform*>(ProgressValueImg->transform())) ProgressWidth = bar->rect().width;
    }
    if (EXPProgressImg) EXPProgress = ScreenTemplates::Widget<ProgressUI>(*EXPProgressImg->gameObject());
    if (BigImg) BigImg->gameObject()->SetActive(false);
    if (FinishTra) FinishTra->gameObject()->SetActive(false);
    // The clock pickup's own video button pays into this timer while the HUD lives.
    UI_3D::OnClockReward = [self = eng::Ref<GamePanel>(this)] {
        if (self) self->SetTime(kClockRewardValue);
        if (MainGameControl::Inst) MainGameControl::Inst->HideClock(false);
    };

    if (LevelModel* level = DataContral::CurrentLevel()) {
        if (LevelTmp) LevelTmp->set_text(std::to_string(level->ID()));
        // Boss icons come with the art; until then the template's placeholder stays.
        if (BossImg) {
            if (auto icon = eng::Resources::Load<eng::Sprite>(level->BossIcon())) {
                BossImg->set_sprite(std::move(icon));
                BossImg->set_color(eng::Color(1.0f));
                if (eng::Transform* caption = BossImg->transform()->Find("Caption")) caption->gameObject()->SetActive(false);
            }
        }
    }
    float seconds = 0.0f;
    if (const EvolveModel* evolve = DataContral::EvolveSystem()) {
        seconds = evolve->GetAttribute(AttributeType::GameTime);
    } else {
        eng::Log::Error("GamePanel: no upgrades loaded, the game has no time");
    }
    // The main screen's time buff taken before the game.
    if (const MainPanel* main = UIRoot::Inst ? UIRoot::Inst->Get<MainPanel>() : nullptr; main && main->HasTimeBuff) {
        // The buff is only read; its flag on the main screen is left as it is.
        seconds += kTimeBuffValue;
    }
    // Also sets the clock's text and colour for the first time. A result of 0 goes straight on to
    // TimeOut.
    SetTime(seconds);
    // The tutorial game's timer starts at the first tap; a game that opens out of time is over.
    if (!TutorialPending() && GameTime > 0.0f) StartTimer();
}

void GamePanel::Close() {
    UI_3D::OnClockReward = nullptr;
    pulse_.Kill();
    BasePanel::Close();
}

void GamePanel::StartTimer() {
    // Two timers running together would take two seconds off for each one that passes.
    StopRoutine(timer_);
    timer_ = StartRoutine(ITimer());
}

eng::Routine GamePanel::ITimer() {
    while (true) {
        co_await eng::Seconds(1.0f);
        // A paused tick is skipped, not made up later: with 10 s left, a pause over three ticks
        // still leaves 10. The routine itself keeps running, which TimedPhaseRuns relies on.
        if (!IsPause) SetTime(-1.0f);
    }
}

void GamePanel::SetTime(float delta) {
    // delta is in seconds and may be negative. At 0.4 s left, a tick of -1 gives 0, not -0.6.
    GameTime = std::max(GameTime + delta, 0.0f);
    RefreshTime();
    // While the controller's answer is out, reaching zero again asks nothing more.
    if (GameTime <= 0.0f && !waitingForEnd_) TimeOut();
}

void GamePanel::TimeOut() {
    // Ends the timer and also a level-up banner in mid-show, which LevelUp allows for.
    StopAllRoutines();
    if (PlayerMoveContral* move = PlayerMoveContral::Inst) move->Stop();
    BaseGameControl* control = BaseGameControl::Inst;
    if (!control) {
        eng::Log::Error("GamePanel: the time is up but no game controller runs");
        return;
    }
    // Set before the call, as the controller may answer inside it and the answer clears the flag.
    waitingForEnd_ = true;
    // The answer counts once, and not for a HUD that has closed meanwhile.
    auto answered = std::make_shared<bool>(false);
    control->TryEndGame([self = eng::Ref<GamePanel>(this), answered](bool ok) {
        if (*answered || !self) return;
        *answered = true;
        self->waitingForEnd_ = false;
        if (ok) {
            self->ResumeAfterExtraTime();
        } else {
            // Routines started while the answer was out, such as a level-up banner, are stopped
            // too.
            self->StopAllRoutines();
        }
    });
}

// The order matters: steering resumes only if TimedPhaseRuns, which needs time on the clock and a
// running timer. The caller has already cleared waitingForEnd_, which it checks as well.
void GamePanel::ResumeAfterExtraTime() {
    SetTime(kExtraTimeValue);
    StartTimer();
    ResumeSteeringIfFree();
}

bool GamePanel::TimedPhaseRuns() const {
    // The timer test also covers a tutorial game before its first tap, when there is time on the
    // clock but nothing counts it down.
    if (GameTime <= 0.0f || waitingForEnd_ || !eng::Engine::Get().routines().IsRunning(timer_)) return false;
    const BaseGameControl* control = BaseGameControl::Inst;
    // With no controller there is no end or boss stage to respect, so the phase counts as running.
    return !control || (!control->IsEndGame && !control->BossStage());
}

void GamePanel::Pause() {
    // Two calls to Pause and one to Restore leave the game paused.
    ++pauses_;
    IsPause = true;
}

void GamePanel::Restore() {
    // Held at 0, since a spare Restore would otherwise make the count negative and cancel out the
    // next Pause.
    pauses_ = std::max(pauses_ - 1, 0);
    IsPause = pauses_ > 0;
}

void GamePanel::StopSteering() {
    // Counted apart from the pauses, so steering can be held while the clock runs.
    ++steeringStops_;
    if (PlayerMoveContral* move = PlayerMoveContral::Inst) move->Stop();
}

void GamePanel::ReleaseSteering() {
    steeringStops_ = std::max(steeringStops_ - 1, 0);
    ResumeSteeringIfFree();
}

void GamePanel::ResumeSteeringIfFree() {
    // A release that comes after the time is up, or in the boss stage, must not set the player
    // moving again.
    if (steeringStops_ > 0 || !TimedPhaseRuns()) return;
    if (PlayerMoveContral* move = PlayerMoveContral::Inst) move->Play();
}

void GamePanel::Update() {
    // Only the first press counts; IsStart shuts this method off afterwards.
    if (IsStart || !eng::Engine::Get().input().GetPointerDown()) return;
    IsStart = true;
    if (TutorialImg) TutorialImg->gameObject()->SetActive(false);
    // Without a pending tutorial Init has already dealt with the timer, and starting it here would
    // restart its current second.
    if (!TutorialPending()) return;
    StartTimer();
    // playerData needs no check, since TutorialPending was true only with it loaded. The save
    // below keeps the tutorial from being pending in the next game.
    DataContral::playerData->ShowNewTutorial = false;
    if (SDKManager* sdk = SDKManager::Inst) sdk->SendEvent("started");
    DataContral::SaveData();
}

void GamePanel::RefreshTime() {
    if (eng::Text* text = TimeValueTmp.get()) {
        text->set_text(GameExtension::ToTimeStr(GameTime));
        text->set_color(GameTime > kWarnSeconds ? kTimeColor : kWarnColor);
    }
    const bool warn = GameTime <= kWarnSeconds;
    // IsEnd holds the last warning state, so the pulse starts once on crossing the limit and not
    // again at each tick below it.
    if (warn == IsEnd) return;
    IsEnd = warn;
    eng::Transform* box = TimeImg ? TimeImg->transform() : nullptr;
    if (!box) return;
    if (warn) {
        // Loops without end, so it has to be killed when time is added or the HUD closes.
        pulse_ = eng::DOPunchScale(box, glm::vec3(0.15f), 0.5f, 1, 1.0f).SetLoops(-1, eng::LoopType::Yoyo);
    } else {
        pulse_.Kill();
        // The pulse may be killed in mid-swing, which would leave the clock box enlarged.
        box->set_localScale(glm::vec3(1.0f));
    }
}

// lv is the whole level and the two exp values give the part of the next one. Level 6 with 50 of
// 100 exp and a target of 11 gives a size of 6.5 and a progress of 5.5 / 10 = 0.55.
void GamePanel::RefreshProgress(float lv, float currentExp, float maxExp) {
    const LevelModel* level = DataContral::CurrentLevel();
    WorldModel* world = DataContral::CurrentWorld();
    const float target = level ? level->TargetLV() : 1.0f;
    // A maxExp of 0 counts as no exp instead of dividing by zero.
    const float f = maxExp > 0.0f ? currentExp / maxExp : 0.0f;
    // Progress over the levels from 1 to the target; a target of 1 is reached at once.
    auto toTarget = [target](float size) { return target > 1.0f ? std::clamp((size - 1.0f) / (target - 1.0f), 0.0f, 1.0f) : 1.0f; };
    const float progress = toTarget(f + lv);
    const float size = lv + std::clamp(f, 0.0f, 1.0f);
    // Stored before the best is read back, so a new record moves the Max marker in the same call.
    if (world) world->SetMaxSizeProgress(size);
    const float best = world ? world->MaxSizeProgress() : size;

    if (ProgressValueImg) ProgressValueImg->set_fillAmount(progress);
    if (CurrentProgressTmp) CurrentProgressTmp->set_text(GameExtension::ToNumString(size, 2));
    if (MaxProgressTmp) MaxProgressTmp->set_text(GameExtension::ToNumString(best, 2));
    const float w = ProgressWidth;
    // The marker runs from -w/2 to w/2: on a bar 400 wide, a progress of 0.55 puts it at 20.
    if (CurrentImg) CurrentImg->set_anchoredPosition({w * progress - w / 2.0f, CurrentImg->anchoredPosition().y});
    if (MaxImg) MaxImg->set_anchoredPosition({w * toTarget(best) - w / 2.0f, MaxImg->anchoredPosition().y});

    if (LVTmp) LVTmp->set_text("LV." + GameExtension::ToNumString(lv, 2));
    if (EXPProgress && maxExp > 0.0f) EXPProgress->RefreshValue(currentExp, maxExp);
    ExpProgress = progress;
}

void GamePanel::LevelUp() {
    // ILevelUp uses the banner unchecked and relies on this test. A level gained while the banner
    // is up, about 1.2 s, doesn't restart it.
    if (!BigImg) return;
    // A banner left up by stopped routines (the time-out stops them all) is shown afresh.
    if (BigImg->gameObject()->activeSelf() && eng::Engine::Get().routines().IsRunning(levelUpRoutine_)) return;
    levelUpRoutine_ = StartRoutine(ILevelUp());
}

eng::Routine GamePanel::ILevelUp() {
    eng::GameObject* banner = BigImg->gameObject();
    eng::Transform* tra = banner->transform();
    eng::Tweens::Kill(tra);
    // The fades run on the graphics and the scaling on the transform, so both are cleared, or an
    // old fade would dim the new banner.
    for (eng::Graphic* g : banner->GetComponentsInChildren<eng::Graphic>(true)) eng::Tweens::Kill(g);
    banner->SetActive(true);
    GameExtension::SetColorFade(banner, 1.0f, 0.0f);
    tra->set_localScale(glm::vec3(0.1f));
    eng::DOScale(tra, 1.0f, 0.3f).SetEase(eng::Ease::OutBack);
    // Covers the 0.3 s of growth and as much again at full size; the 0.5 s fade then fits inside
    // the second wait.
    co_await eng::Seconds(0.6f);
    GameExtension::SetColorFade(banner, 0.0f, 0.5f);
    co_await eng::Seconds(0.6f);
    banner->SetActive(false);
}

void GamePanel::ShowFinish() {
    if (!FinishTra) return;
    eng::Transform* tra = FinishTra.get();
    // Also ends the sequence of an earlier call, which has this transform as its target; its
    // callback would otherwise hide the new banner too soon.
    eng::Tweens::Kill(tra);
    tra->gameObject()->SetActive(true);
    tra->set_localScale(glm::vec3(1.5f));
    // A tween rather than a routine of the panel: the controller stops those around it.
    eng::Sequence::Create()
        .Append(eng::DOScale(tra, 1.0f, 0.35f))
        .AppendInterval(0.15f)
        .AppendCallback([tra = eng::Ref<eng::Transform>(tra)] {
            if (tra) tra->gameObject()->SetActive(false);
        })
        .SetTarget(tra);
}

void GamePanel::SetFinishText(const std::string& text) {
    if (!FinishTra) return;
    // The search includes inactive objects, so the text can be set while the banner is still
    // hidden, before ShowFinish.
    if (auto* label = FinishTra->gameObject()->GetComponentInChildren<eng::Text>(true)) label->set_text(text);
}
