/*
 * Builds and runs a two-step sequence, a timed wait and then a click on a target, for either of
 * two main screen buttons. Show claims hasShow, opens a TutorialPanel and hands it the steps
 * together with a callback to Finish, which closes the panel, saves and releases hasShow. Requests
 * made in between are ignored.
 */
#include "tutorial/TutorialManager.h"

#include "engine/Log.h"
#include "model/DataContral.h"
#include "model/ModelHooks.h"
#include "model/WorldModel.h"
#include "tutorial/ClickTutorial.h"
#include "tutorial/TutorialPanel.h"
#include "tutorial/WaitTutorial.h"
#include "ui/ADButton.h"
#include "ui/UIRoot.h"
#include "ui/screens/MainPanel.h"

#include <memory>
#include <vector>

void TutorialManager::OnInit() { ModelHooks::Tutorial = this; }

void TutorialManager::OnDestroy() { ModelHooks::Clear(ModelHooks::Tutorial, this); }

void TutorialManager::ShowNewTutorial() { inst()->Show(Target::MiddleItem); }

void TutorialManager::ShowADTutorial() { inst()->Show(Target::TimeAD); }

bool TutorialManager::IsShowTutorial() { return inst()->hasShow; }

void TutorialManager::Show(Target target) {
    if (hasShow) return;
    if (!UIRoot::Inst) {
        eng::Log::Error("TutorialManager: no panel root to show a tutorial on");
        return;
    }
    hasShow = true;
    ModelHooks::Tutorial = this;  // a reset of the hooks (tests) forgets it
    if (target == Target::MiddleItem) {
        // The first upgrade must be affordable when the player is shown it.
        if (WorldModel* world = DataContral::CurrentWorld(); world && world->GetCurrency(CurrencyType::Coin) < kTutorialCoins) {
            // Only ever raises the balance: 40 coins become 100, while 250 stay 250.
            world->SetCurrency(CurrencyType::Coin, kTutorialCoins);
        }
    }
    TutorialPanel* panel = UIRoot::Inst->Add<TutorialPanel>();
    if (!panel) {
        // Released again, or no later tutorial could start.
        hasShow = false;
        return;
    }
    // The target is looked up when the function is called, not now, so it captures no panel
    // pointer. For the upgrade list it needs at least two children, since it takes index 1.
    auto find = [target]() -> eng::Transform* {
        const MainPanel* main = UIRoot::Inst ? UIRoot::Inst->Get<MainPanel>() : nullptr;
        if (!main) return nullptr;
        if (target == Target::TimeAD) return main->TimeADBtn ? main->TimeADBtn->transform() : nullptr;
        const eng::Transform* list = main->ItemComListTra.get();
        return list && list->childCount() > 1 ? list->GetChild(1) : nullptr;
    };
    std::vector<std::unique_ptr<BaseTutorial>> steps;
    steps.push_back(std::make_unique<WaitTutorial>(panel, kWaitSeconds));
    steps.push_back(std::make_unique<ClickTutorial>(panel, true, glm::vec3(0.0f), find, nullptr, false));
    panel->StartTutorial(std::move(steps), [self = eng::Ref<TutorialManager>(this)] {
        if (self) self->Finish();
    });
}

void TutorialManager::Finish() {
    if (UIRoot::Inst) UIRoot::Inst->Close<TutorialPanel>(true);
    DataContral::SaveData();
    // Cleared last, so a Show arriving during the closing or the save is still refused.
    hasShow = false;
}
