#pragma once
#include "core/EvtDispatcher.h"
#include "core/GameSupport.h"
#include "core/RedPointTree.h"
#include "core/ToolManager.h"
#include "core/WallClock.h"
#include "engine/GuiFixture.h"
#include "engine/Resources.h"
#include "engine/UITemplate.h"
#include "model/DataContral.h"
#include "model/ModelHooks.h"
#include "model/ProgressionFixture.h"

#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <string>

// A GUI test with clean game statics, the clock pinned (UTC unless a test sets a zone), and on
// request the frame hub and a world over a fresh save with the shipped tables.
class WidgetTest : public GuiTest {
public:
    void SetUp() override {
        ResetStatics();
        WallClock::Pin(ModelTest::kStart);
        ModelTest::SetZone("UTC0");
        GuiTest::SetUp();
    }
    void TearDown() override {
        engine.reset();  // components go first: they unsubscribe from the statics below
        ResetStatics();
        ModelTest::SetZone("UTC0");
        GuiTest::TearDown();
    }

    // The persistent frame hub that free updates run on.
    GameSupport* MakeHub() { return eng::GameObject::Create("GameSupport")->AddComponent<GameSupport>(); }

    // The player with its one world and every model, over default records.
    WorldModel& LoadWorld() {
        WorldModel& world = ProgressionTest::MakePlayer();
        world.InitData(*world.Info);
        return world;
    }

    // Registers a template "UI/<name>" built from json, with add putting the game's components on
    // its root (authored fields set there), and returns a live copy under the canvas, as a screen
    // gets its widgets.
    eng::GameObject* Spawn(const std::string& name, const std::string& json,
                           const std::function<void(eng::GameObject&)>& add = {}) {
        const std::string path = "UI/" + name;
        engine->resources().RegisterTemplate(path, [name, json, add](eng::GameObject& root) {
            std::string error;
            if (!eng::UITemplate::Build(json, name, root, &error)) ADD_FAILURE() << error;
            if (add) add(root);
        });
        return engine->resources().Instantiate(path, root(canvas));
    }

private:
    static void ResetStatics() {
        EvtDispatcher::RemoveAllListener();
        GameSupport::ResetStatics();
        DataContral::Reset();
        RedPointTree::Reset();
        ToolManager::Reset();
        ModelHooks::Reset();
        WallClock::Reset();
    }
};
