#pragma once
#include "run/RunSceneFixture.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/RectTransformUtility.h"
#include "engine/Text.h"
#include "engine/WidgetLookup.h"
#include "model/RunGameModel.h"
#include "model/WorldModel.h"
#include "ui/BasePanel.h"
#include "ui/UIRoot.h"
#include "ui/screens/RunBossPanel.h"
#include "ui/screens/RunCompletePanel.h"
#include "ui/screens/RunGamePanel.h"
#include "ui/screens/RunMainPanel.h"

#include <string>

// The runner scene with its screens over their shipped layouts on a 1080 x 2340 screen: loading
// "RunPlay" opens the start screen and the HUD, as the game does.
class RunScreensTest : public RunSceneTest {
public:
    void SetUp() override {
        settings.screenWidth = 1080;
        settings.screenHeight = 2340;
        RunSceneTest::SetUp();
    }

    // Seconds of game time.
    void Wait(double seconds) { PlaySceneTest::Run(seconds); }

    static RunMainPanel* StartScreen() { return UIRoot::Inst ? UIRoot::Inst->Get<RunMainPanel>() : nullptr; }
    static RunGamePanel* RunHud() { return UIRoot::Inst ? UIRoot::Inst->Get<RunGamePanel>() : nullptr; }
    static RunBossPanel* RunBoss() { return UIRoot::Inst ? UIRoot::Inst->Get<RunBossPanel>() : nullptr; }
    static RunCompletePanel* Results() { return UIRoot::Inst ? UIRoot::Inst->Get<RunCompletePanel>() : nullptr; }
    static WorldModel& World() { return *DataContral::CurrentWorld(); }
    static float Coins() { return World().GetCurrency(CurrencyType::Coin); }

    static eng::Transform* Part(const eng::Component* panel, const std::string& path) {
        return panel ? eng::WidgetLookup::Find(*panel->transform(), path) : nullptr;
    }
    static bool Shown(const eng::Component* panel, const std::string& path) {
        const eng::Transform* t = Part(panel, path);
        return t && t->gameObject()->activeInHierarchy();
    }
    static std::string TextAt(const eng::Component* panel, const std::string& path) {
        const eng::Transform* t = Part(panel, path);
        const auto* text = t ? t->gameObject()->GetComponentInChildren<eng::Text>(true) : nullptr;
        return text ? text->text() : "<no text at " + path + ">";
    }
    // A finger's tap on the widget's centre, through the event system.
    void Click(const eng::Component* panel, const std::string& path) {
        const eng::Transform* t = Part(panel, path);
        ASSERT_NE(t, nullptr) << path;
        Tap(eng::RectTransformUtility::ScreenCenter(*static_cast<const eng::RectTransform*>(t)));
        Frames(1, kFrame);
    }

    // The runner scene again after its screens closed, as leaving and coming back does.
    void Reload() {
        UIRoot::Inst->Close<RunGamePanel>(true);
        UIRoot::Inst->Close<RunMainPanel>(true);
        ASSERT_TRUE(engine->LoadSceneNow("RunPlay"));
        Frames(1, kFrame);
    }
    // The run ends as won or lost and the results screen opens at once.
    RunCompletePanel* EndRun(bool won) {
        if (RunGameControl* control = Control()) control->EndGameFast(won);
        Frames(1, kFrame);
        return Results();
    }
};
