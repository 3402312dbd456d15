#pragma once
#include "sdk/SdkFixture.h"

#include "core/GameSupport.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "game/BaseBoss.h"
#include "game/BaseGameControl.h"
#include "game/BaseMap.h"
#include "game/BaseUnit.h"
#include "game/GameScenes.h"
#include "game/MainGameControl.h"
#include "game/MainPlayer.h"
#include "game/PlayerMoveContral.h"
#include "model/DataContral.h"
#include "model/MemorySaveStore.h"
#include "model/LevelModel.h"
#include "model/SaveStore.h"
#include "model/WorldModel.h"
#include "present/AudioControl.h"
#include "present/CameraControl.h"
#include "present/Pool_Effect.h"
#include "present/Pool_OBJ.h"
#include "present/Pool_Sound.h"
#include "present/ShowContral.h"
#include "present/UI_3D.h"
#include "present/VFX.h"
#include "ui/UIRoot.h"
#include "ui/screens/BossPanel.h"
#include "ui/screens/GamePanel.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The scene "Play" (or "TutorialPlay") as the game builds it, on the test map "Map/Map_Test", over
// the built resources and a fresh save (the first-launch tutorial already done), with the ad
// bridge recording analytics. Frames are 1/50 s, one physics step each.
class PlaySceneTest : public SdkTest {
public:
    static constexpr double kFrame = 0.02;

    void SetUp() override {
        ResetGameStatics();
        SdkTest::SetUp();
        engine->resources().SetRoot(SLIME_RESOURCE_DIR);
        DataContral::Store = std::make_shared<MemorySaveStore>();
        std::string error;
        ASSERT_TRUE(DataContral::LoadData({}, &error)) << error;
        DataContral::playerData->ShowNewTutorial = false;
        SDKManager::Create()->Init();
        BaseGameControl::MapOverride = "Map/Map_Test";
        RegisterGameScenes(*engine);
    }
    void TearDown() override {
        SdkTest::TearDown();
        ResetGameStatics();
    }

    // Loads the scene at the level index given and runs one frame.
    MainGameControl* LoadPlay(int levelIndex = 0) {
        DataContral::CurrentWorld()->Info->CurrentLevel = levelIndex;
        EXPECT_TRUE(engine->LoadSceneNow("Play"));
        Frames(1, kFrame);
        return MainGameControl::Inst;
    }
    // Loads the scene and presses start.
    MainGameControl* StartPlay(int levelIndex = 0) {
        MainGameControl* control = LoadPlay(levelIndex);
        StartMainGame();
        Frames(1, kFrame);
        return control;
    }
    void Run(double seconds) {
        const int n = static_cast<int>(seconds / kFrame + 0.5);
        Frames(n, kFrame);
    }
    // Frames until done() holds, at most seconds of game time; whether it held.
    template <class F>
    bool RunUntilDone(F done, double seconds) {
        for (double t = 0; t < seconds; t += kFrame) {
            if (done()) return true;
            Frames(1, kFrame);
        }
        return done();
    }

    MainPlayer* Slime() const { return MainGameControl::Inst ? MainGameControl::Inst->mainPlayer.get() : nullptr; }
    GamePanel* Hud() const { return UIRoot::Inst ? UIRoot::Inst->Get<GamePanel>() : nullptr; }
    BossPanel* BossHud() const { return UIRoot::Inst ? UIRoot::Inst->Get<BossPanel>() : nullptr; }

    // The food units of the map that are still to be eaten.
    std::vector<BaseUnit*> FoodLeft() const {
        std::vector<BaseUnit*> out;
        BaseGameControl* c = BaseGameControl::Inst;
        if (!c || !c->Map) return out;
        for (BaseUnit* u : c->Map->gameObject()->GetComponentsInChildren<BaseUnit>()) {
            if (u->UnitType == BaseUnitType::Food) out.push_back(u);
        }
        return out;
    }
    // The slime eats, through its own bite handler, every food unit it can until none is left that
    // its level allows; level-ups between rounds open the bigger units.
    void EatAllItCan() {
        BasePlayer* p = BaseGameControl::Inst->Player.get();
        for (bool ateOne = true; ateOne;) {
            ateOne = false;
            for (BaseUnit* u : FoodLeft()) {
                if (u->SizeLV > p->SizeLV) continue;
                p->OnEatUnit(u);
                ateOne = true;
            }
            Frames(1, kFrame);
        }
    }

    int EventCount(const std::string& name) const {
        const auto& recent = SDKManager::Inst->Analytics().Recent();
        return static_cast<int>(std::count_if(recent.begin(), recent.end(), [&](const AnalyticsEvent& e) { return e.name == name; }));
    }
    const AnalyticsEvent* LastEvent(const std::string& name) const {
        const auto& recent = SDKManager::Inst->Analytics().Recent();
        for (auto it = recent.rbegin(); it != recent.rend(); ++it) {
            if (it->name == name) return &*it;
        }
        return nullptr;
    }
    static std::string Param(const AnalyticsEvent& e, const std::string& key) {
        for (const auto& [k, v] : e.params) {
            if (k == key) return v;
        }
        return {};
    }
};
