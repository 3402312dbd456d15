/*
 * Supplies the shared boss HUD with the runner's own data: the player from the run controller, the
 * progress from RunGamePanel, and a win that ends the run.
 */
#include "ui/screens/RunBossPanel.h"

#include "engine/RectTransform.h"
#include "engine/WidgetLookup.h"
#include "game/BaseBoss.h"
#include "run/RunGameControl.h"
#include "run/RunPlayer.h"
#include "ui/UIRoot.h"
#include "ui/screens/RunGamePanel.h"

void RunBossPanel::Init() {
    AttackRootTra = eng::WidgetLookup::Find<eng::RectTransform>(*transform(), "Root/AttackRoot");
    BaseBossPanel::Init();
}

BasePlayer* RunBossPanel::StagePlayer() const {
    const RunGameControl* control = RunGameControl::Inst;
    return control ? control->Player.get() : nullptr;
}

float RunBossPanel::StageProgress() const {
    const RunGamePanel* hud = UIRoot::Inst ? UIRoot::Inst->Get<RunGamePanel>() : nullptr;
    // Without the HUD the progress reads as none.
    return hud ? hud->ExpProgress : 0.0f;
}

void RunBossPanel::Win() {
    RunGameControl* control = RunGameControl::Inst;
    if (!control) return;
    // The boss dies before the run ends as won.
    if (control->Boss) control->Boss->Death();
    control->EndGame(true);
}
