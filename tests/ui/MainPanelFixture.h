#pragma once
#include "GameScreensFixture.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ObjectPool.h"
#include "engine/Text.h"
#include "engine/WidgetLookup.h"
#include "model/LevelModel.h"
#include "model/WorldModel.h"
#include "present/PoolTemplates.h"
#include "present/Pool_OBJ.h"
#include "ui/ADButton.h"
#include "ui/MainItemCom.h"
#include "ui/screens/MainPanel.h"

#include <string>

// The main screen over its shipped layout and a world over a fresh save with the shipped tables
// (the tutorial played, a game already behind the player, the bar's lock lifted), with the object
// pool for the flying currency icons.
class MainPanelTest : public GameScreensTest {
public:
    void SetUp() override {
        GameScreensTest::SetUp();
        Pool_OBJ::Reset();
        RegisterPoolTemplates(engine->resources());
        ASSERT_NE(engine->resources().Instantiate("Pool/Pool_OBJ"), nullptr);
        World().Info->PlayNum = 3;
        // The bar's unlock, announced over the main screen from the third level, is tested with the bar.
        DataContral::playerData->ShowEquipTutorial = false;
    }
    void TearDown() override {
        GameScreensTest::TearDown();
        Pool_OBJ::Reset();
    }

    static WorldModel& World() { return *DataContral::CurrentWorld(); }
    static float Coins() { return World().GetCurrency(CurrencyType::Coin); }
    static void SetCoins(float coins) { World().Info->Currency[0] = coins; }
    // The level by its id (1-based), as the profile keeps it.
    static void SetLevel(int id) { World().Info->CurrentLevel = id - 1; }

    MainPanel* Open() {
        MainPanel* panel = ui->Add<MainPanel>();
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    static eng::Transform* Part(const MainPanel* panel, const std::string& path) {
        return eng::WidgetLookup::Find(*panel->transform(), path);
    }
    static std::string TextAt(const MainPanel* panel, const std::string& path) {
        const eng::Transform* t = Part(panel, path);
        const auto* text = t ? t->gameObject()->GetComponentInChildren<eng::Text>(true) : nullptr;
        return text ? text->text() : "<no text at " + path + ">";
    }
    static bool Shown(const MainPanel* panel, const std::string& path) {
        const eng::Transform* t = Part(panel, path);
        return t && t->gameObject()->activeInHierarchy();
    }
    static MainItemCom* Item(const MainPanel* panel, int index) {
        eng::Transform* list = panel->ItemComListTra.get();
        return list ? list->GetChild(index)->gameObject()->GetComponent<MainItemCom>() : nullptr;
    }
    // Flying icons handed out by the pool and not yet back.
    static int IconsOut() { return Pool_OBJ::pool ? Pool_OBJ::pool->spawnedCount("CurrencyIcon") : -1; }
};
