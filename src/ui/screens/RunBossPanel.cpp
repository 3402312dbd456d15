#include "ui/screens/RunBossPanel.h"

#include "core/GameExtension.h"
#include "engine/Button.h"
#include "engine/EventTrigger.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/WidgetLookup.h"
#include "game/BaseBoss.h"
#include "run/RunGameControl.h"
#include "run/RunPlayer.h"
#include "ui/ProgressUI.h"
#include "ui/UIRoot.h"
#include "ui/screens/RunGamePanel.h"
#include "ui/screens/ScreenTemplates.h"

#include <string>

namespace {

RunPlayer* BossStageRunner() {
    const RunGameControl* control = RunGameControl::Inst;
    return control ? control->Player.get() : nullptr;
}

}  // namespace

void RunBossPanel::Init() {
    BasePanel::Init();
    using eng::WidgetLookup;
    const eng::Transform& t = *transform();
    BossHPImg = WidgetLookup::Find<eng::Image>(t, "Root/BossHP");
    RootTra = WidgetLookup::Find<eng::RectTransform>(t, "Root");
    TipImg = WidgetLookup::Find<eng::Image>(t, "Root/Tip");
    AttackRootTra = WidgetLookup::Find<eng::RectTransform>(t, "Root/AttackRoot");
    FireBtn = WidgetLookup::Find<eng::Button>(t, "Root/AttackRoot/Fire");
    UnitNumTmp = WidgetLookup::Find<eng::Text>(t, "Root/AttackRoot/UnitNum");
    HandTra = WidgetLookup::Find<eng::RectTransform>(t, "Root/AttackRoot/Hand");
    if (BossHPImg) BossHP = ScreenTemplates::Widget<ProgressUI>(*BossHPImg->gameObject());
    if (FireBtn) {
        fireClick_ = FireBtn->onClick.AddListener([this] { FireBtnCB(); });
        // Pressing and releasing the fire button is the attack area's hold.
        attackArea_ = ScreenTemplates::Widget<eng::EventTrigger>(*FireBtn->gameObject());
        downId_ = attackArea_->on(eng::PointerEventType::Down).AddListener([this](eng::PointerEventData&) { OnPointerDown(); });
        upId_ = attackArea_->on(eng::PointerEventType::Up).AddListener([this](eng::PointerEventData&) { OnPointerUp(); });
    }
    FinishNum = 0;
    const RunPlayer* runner = BossStageRunner();
    MaxUnitNum = runner ? runner->EatUnitNum() : 0;
    const RunGamePanel* hud = UIRoot::Inst ? UIRoot::Inst->Get<RunGamePanel>() : nullptr;
    MaxProgress = hud ? hud->ExpProgress : 0.0f;
    RefreshHealth();
    RefreshUnitNum();
}

void RunBossPanel::Close() {
    if (FireBtn) FireBtn->onClick.RemoveListener(fireClick_);
    if (attackArea_) {
        attackArea_->on(eng::PointerEventType::Down).RemoveListener(downId_);
        attackArea_->on(eng::PointerEventType::Up).RemoveListener(upId_);
    }
    FireBtn = nullptr;
    attackArea_ = nullptr;
    BasePanel::Close();
}

float RunBossPanel::Health() const {
    if (MaxUnitNum <= 0) return 1.0f;
    return 1.0f - MaxProgress * static_cast<float>(FinishNum) / static_cast<float>(MaxUnitNum);
}

void RunBossPanel::RefreshHealth() {
    const float hp = Health();
    if (ProgressUI* bar = BossHP.get()) {
        bar->RefreshValue(hp);
        bar->SetInfo(GameExtension::ToNumString(hp * 100.0f, 2) + "%");
    }
    if (hp > 0.0f || won_) return;
    won_ = true;
    RunGameControl* control = RunGameControl::Inst;
    if (!control) return;
    if (control->Boss) control->Boss->Death();
    control->EndGame(true);
}

void RunBossPanel::RefreshUnitNum() {
    const RunPlayer* runner = BossStageRunner();
    if (UnitNumTmp && runner) UnitNumTmp->set_text(std::to_string(runner->EatUnitNum()));
}

void RunBossPanel::AddFinishNum() {
    ++FinishNum;
    RefreshHealth();
}

void RunBossPanel::HideTip() {
    if (!TipImg) return;
    eng::DOScale(TipImg->transform(), 0.0f, 0.5f).SetEase(eng::Ease::InBack);
    for (eng::Graphic* g : TipImg->gameObject()->GetComponentsInChildren<eng::Graphic>(true)) {
        eng::DOFloat(g, [g] { return g->color().a; }, [g](float a) { GameExtension::SetColora(g, a); }, 0.0f, 0.5f)
            .SetEase(eng::Ease::InCubic);
    }
}

void RunBossPanel::OnPointerDown() {
    if (RunPlayer* runner = BossStageRunner()) runner->IsAttack = true;
    if (HandTra) HandTra->gameObject()->SetActive(false);
}

void RunBossPanel::OnPointerUp() {
    if (RunPlayer* runner = BossStageRunner()) runner->IsAttack = false;
}
