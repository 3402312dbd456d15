/*
 * Connects the shared boss screen to the main game: the player and boss come from MainGameControl,
 * the progress from the open GamePanel, with null or zero when those are absent.
 */
#include "ui/screens/BossPanel.h"

#include "engine/RectTransform.h"
#include "engine/WidgetLookup.h"
#include "game/BaseBoss.h"
#include "game/MainGameControl.h"
#include "game/MainPlayer.h"
#include "ui/UIRoot.h"
#include "ui/screens/GamePanel.h"

void BossPanel::Init() {
    // Looked up first, so it is already set while the base Init runs.
    AttackRoot = eng::WidgetLookup::Find<eng::RectTransform>(*transform(), "Root/AttackRoot");
    BaseBossPanel::Init();
}

BasePlayer* BossPanel::StagePlayer() const {
    const MainGameControl* control = MainGameControl::Inst;
    return control ? control->Player.get() : nullptr;
}

float BossPanel::StageProgress() const {
    const GamePanel* hud = UIRoot::Inst ? UIRoot::Inst->Get<GamePanel>() : nullptr;
    return hud ? hud->ExpProgress : 0.0f;
}

void BossPanel::Win() {
    MainGameControl* control = MainGameControl::Inst;
    if (!control) return;
    // The boss dies before the game ends as won; a missing boss does not prevent the win.
    if (control->Boss) control->Boss->Death();
    control->EndGame(true);
}
