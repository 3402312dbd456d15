/*
 * Keeps the HUD of the running game up to date. RefreshProgress redraws the level and the bar and
 * works out ExpProgress, while LevelUp plays the banner as a timed routine. Update watches the run
 * controller and the input to show the hint, and returns at once when hintDone_ is set.
 */
#include "ui/screens/RunGamePanel.h"

#include "core/GameExtension.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/WidgetLookup.h"
#include "model/DataContral.h"
#include "model/RunGameModel.h"
#include "run/RunGameControl.h"
#include "run/RunMoveContral.h"
#include "ui/ProgressUI.h"
#include "ui/screens/ScreenTemplates.h"

#include <fmt/format.h>

#include <algorithm>

void RunGamePanel::Init() {
    BasePanel::Init();
    using eng::WidgetLookup;
    const eng::Transform& t = *transform();
    RootTra = WidgetLookup::Find<eng::RectTransform>(t, "Root");
    EXPProgressImg = WidgetLookup::Find<eng::Image>(t, "Root/PlayerInfo/EXPProgress");
    PlayerInfoTra = WidgetLookup::Find<eng::RectTransform>(t, "Root/PlayerInfo");
    BigImg = WidgetLookup::Find<eng::Image>(t, "Root/Big");
    LVTmp = WidgetLookup::Find<eng::Text>(t, "Root/PlayerInfo/LV");
    if (EXPProgressImg) EXPProgress = ScreenTemplates::Widget<ProgressUI>(*EXPProgressImg->gameObject());
    // LevelUp takes an active banner for one still playing, so it has to start hidden.
    if (BigImg) BigImg->gameObject()->SetActive(false);
    HintTra = WidgetLookup::Find<eng::RectTransform>(t, "Hint");
    if (HintTra) HintTra->gameObject()->SetActive(false);
}

void RunGamePanel::Update() {
    if (hintDone_ || !HintTra) return;
    const RunGameControl* control = RunGameControl::Inst;
    if (!control || !control->IsStartGame) return;
    // The slime stands still after Start until a finger is held: say so until one comes.
    const RunMoveContral* move = RunMoveContral::Inst();
    // The end of the run also settles the hint for good; with no move controller it stays up until
    // then.
    hintDone_ = control->IsEndGame || (move && move->HasInput);
    HintTra->gameObject()->SetActive(!hintDone_);
}

float RunGamePanel::SizeProgress(float lv, float currentExp, float maxExp, float targetLV) {
    // A bar with no length (the top level) counts as empty; a target of level 1 is reached at once.
    const float fraction = maxExp > 0.0f ? currentExp / maxExp : 0.0f;
    if (targetLV <= 1.0f) return 1.0f;
    // The level plus the filled part of its bar, scaled so that an empty level 1 is 0 and the
    // target level is 1. Level 3 with 5 of 10 toward level 5 gives (0.5 + 3 - 1) / 4 = 0.625.
    return std::clamp((fraction + lv - 1.0f) / (targetLV - 1.0f), 0.0f, 1.0f);
}

void RunGamePanel::RefreshProgress(float lv, float currentExp, float maxExp) {
    if (LVTmp) LVTmp->set_text(fmt::format("LV.{:.7g}", lv));
    if (EXPProgress) EXPProgress->RefreshValue(currentExp, maxExp);
    const RunGameModel* run = DataContral::RunGame();
    // Without a runner model the target is 0, which SizeProgress reports as reached, 1.0.
    ExpProgress = SizeProgress(lv, currentExp, maxExp, run ? run->TargetLV() : 0.0f);
}

void RunGamePanel::LevelUp() {
    if (!BigImg || BigImg->gameObject()->activeSelf()) return;
    StartRoutine(ILevelUp());
}

eng::Routine RunGamePanel::ILevelUp() {
    eng::Image* big = BigImg.get();
    if (!big) co_return;
    big->gameObject()->SetActive(true);
    // The last showing left the banner faded out, so its alpha is put back to 1 first.
    GameExtension::SetColorFade(big->gameObject(), 1.0f, 0.0f);
    big->transform()->set_localScale(glm::vec3(0.1f));
    eng::DOScale(big->transform(), 1.0f, 0.3f).SetEase(eng::Ease::OutBack);
    // Covers the 0.3-second pop and holds the banner as long again; the second wait outlasts the
    // half-second fade.
    co_await eng::Seconds(0.6f);
    GameExtension::SetColorFade(big->gameObject(), 0.0f, 0.5f);
    co_await eng::Seconds(0.6f);
    if (BigImg) BigImg->gameObject()->SetActive(false);
}

void RunGamePanel::ChangePlayerInfoPos() {
    if (PlayerInfoTra) eng::DOLocalMoveY(PlayerInfoTra.get(), 0.0f, kMoveSeconds);
}
