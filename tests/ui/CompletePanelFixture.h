#pragma once
#include "GameScreensFixture.h"

#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "model/LevelModel.h"
#include "model/SkinModel.h"
#include "model/WorldModel.h"
#include "ui/screens/CompletePanel.h"
#include "ui/screens/MainPanel.h"

#include <string>

// The results screen over the shipped layouts at the end of a game: the in-game HUD open with
// the size progress the test gives, level 1 paying kRewardCoin, and a scene "Play" to reload.
class CompletePanelTest : public GameScreensTest {
public:
    static constexpr float kRewardCoin = 1000.0f;
    // The wing block's start (0.6 s), count (0.5 s) and pause (0.2 s).
    static constexpr double kWingSeconds = 1.3;
    // The result block, from its start until the buttons take input.
    static constexpr double kMainSeconds = 1.65;
    // Each wait of a routine ends in the first frame after it is due.
    static constexpr double kSlack = 0.15;

    void SetUp() override {
        GameScreensTest::SetUp();
        SetGameTime(600.0f);  // no time-out while a test runs
        World().Levels[0]->Data.RewardCoin = kRewardCoin;
        engine->RegisterScene("Play", [this] { ++playLoads; });
    }

    static WorldModel& World() { return *DataContral::CurrentWorld(); }
    static SkinModel& Skin() { return *DataContral::Skin(); }
    static float Coins() { return World().GetCurrency(CurrencyType::Coin); }

    // The HUD with the game's size progress, the main screen under it when asked, then the results.
    CompletePanel* Open(float progress, bool withMain = true) {
        if (withMain) main = ui->Add<MainPanel>();
        GamePanel* hud = ui->Add<GamePanel>();
        hud->ExpProgress = progress;
        CompletePanel* panel = ui->Add<CompletePanel>();
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    // Opens the results and runs until their buttons take input.
    CompletePanel* OpenReady(float progress) {
        CompletePanel* panel = Open(progress);
        Run(kWingSeconds + kMainSeconds + kSlack);
        EXPECT_FALSE(panel->MaskImg->gameObject()->activeInHierarchy()) << "the buttons take input";
        return panel;
    }
    static std::string TextOf(const eng::Ref<eng::Text>& text) { return text ? text->text() : "<missing>"; }
    static bool Active(const eng::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

    MainPanel* main = nullptr;
    int playLoads = 0;
};
