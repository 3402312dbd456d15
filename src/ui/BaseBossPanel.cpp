/*
 * Runs the part of a boss screen that is common to its stages: health bar, unit count, fire button
 * and win check. Init finds the widgets, hooks up the button and reads the starting figures from
 * StagePlayer and StageProgress. Each AddFinishNum then lowers the health, and RefreshHealth calls
 * Win when it runs out. Holding the fire button sets the player's IsAttack, and releasing it
 * clears it.
 */
#include "ui/BaseBossPanel.h"

#include "core/GameExtension.h"
#include "engine/Button.h"
#include "engine/EventTrigger.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/WidgetLookup.h"
#include "game/BasePlayer.h"
#include "ui/ProgressUI.h"
#include "ui/screens/ScreenTemplates.h"

#include <string>

void BaseBossPanel::Init() {
    BasePanel::Init();
    using eng::WidgetLookup;
    const eng::Transform& t = *transform();
    BossHPImg = WidgetLookup::Find<eng::Image>(t, "Root/BossHP");
    RootTra = WidgetLookup::Find<eng::RectTransform>(t, "Root");
    TipImg = WidgetLookup::Find<eng::Image>(t, "Root/Tip");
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
    const BasePlayer* player = StagePlayer();
    // Taken once as the full strength that health is measured against; later changes in the
    // player's count affect only the label. This and MaxProgress must be set before RefreshHealth,
    // which computes from both.
    MaxUnitNum = player ? player->EatUnitNum() : 0;
    MaxProgress = StageProgress();
    RefreshHealth();
    RefreshUnitNum();
}

void BaseBossPanel::Close() {
    // The listeners capture this, so they are removed before the panel closes. Clearing the
    // references afterwards makes a second Close skip this part.
    if (FireBtn) FireBtn->onClick.RemoveListener(fireClick_);
    if (attackArea_) {
        attackArea_->on(eng::PointerEventType::Down).RemoveListener(downId_);
        attackArea_->on(eng::PointerEventType::Up).RemoveListener(upId_);
    }
    FireBtn = nullptr;
    attackArea_ = nullptr;
    BasePanel::Close();
}

float BaseBossPanel::Health() const {
    // With no units there is nothing to divide by, and the boss stays at full health.
    if (MaxUnitNum <= 0) return 1.0f;
    // MaxProgress is the share of health that all units together can take. With 50 units and 20
    // finished, a value of 1 leaves 1 - 20/50 = 0.6. With 0.8, all 50 leave 0.2 and the boss
    // survives.
    return 1.0f - MaxProgress * static_cast<float>(FinishNum) / static_cast<float>(MaxUnitNum);
}

void BaseBossPanel::RefreshHealth() {
    const float hp = Health();
    if (ProgressUI* bar = BossHP.get()) {
        bar->RefreshValue(hp);
        bar->SetInfo(GameExtension::ToNumString(hp * 100.0f, 2) + "%");
    }
    if (hp > 0.0f || won_) return;
    // Set before Win, so a refresh made from inside Win, or any later one, updates the bar without
    // winning again.
    won_ = true;
    Win();
}

void BaseBossPanel::RefreshUnitNum() {
    const BasePlayer* player = StagePlayer();
    if (UnitNumTmp && player) UnitNumTmp->set_text(std::to_string(player->EatUnitNum()));
}

void BaseBossPanel::AddFinishNum() {
    ++FinishNum;
    RefreshHealth();
}

void BaseBossPanel::HideTip() {
    if (!TipImg) return;
    eng::DOScale(TipImg->transform(), 0.0f, 0.5f).SetEase(eng::Ease::InBack);
    // Each graphic under the tip fades from its own current alpha, over the same half second in
    // which the tip shrinks.
    for (eng::Graphic* g : TipImg->gameObject()->GetComponentsInChildren<eng::Graphic>(true)) {
        eng::DOFloat(g, [g] { return g->color().a; }, [g](float a) { GameExtension::SetColora(g, a); }, 0.0f, 0.5f)
            .SetEase(eng::Ease::InCubic);
    }
}

void BaseBossPanel::OnPointerDown() {
    if (BasePlayer* player = StagePlayer()) player->IsAttack = true;
    if (HandTra) HandTra->gameObject()->SetActive(false);
}

void BaseBossPanel::OnPointerUp() {
    if (BasePlayer* player = StagePlayer()) player->IsAttack = false;
}
