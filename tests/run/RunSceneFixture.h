#pragma once
#include "game/PlaySceneFixture.h"

#include "core/GameLayers.h"
#include "engine/BoxCollider.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Material.h"
#include "engine/MeshBuilder.h"
#include "engine/MeshRenderer.h"
#include "engine/Rigidbody.h"
#include "engine/Screen.h"
#include "model/RunGameModel.h"
#include "run/BaseLVMap.h"
#include "run/RunGameControl.h"
#include "run/RunMoveContral.h"
#include "run/RunPlayer.h"
#include "run/RunScenes.h"
#include "run/RunUnit.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

// The scene "RunPlay" as the game builds it, over the built resources and a fresh save, on a small
// track made here: "RunGame/Map/TestTrack", a floor 5 wide along +z and the food listed in Food
// before the first load (by default none), each unit a 0.4 box of size level 1.
class RunSceneTest : public PlaySceneTest {
public:
    struct FoodSpec {
        std::string name;
        glm::vec3 position;
        int sizeLV = 1;
    };
    static constexpr const char* kTrack = "TestTrack";
    static constexpr float kUnitSize = 0.4f;

    std::vector<FoodSpec> Food;

    void SetUp() override {
        PlaySceneTest::SetUp();
        DataContral::Config.LVPrefabNameList = {kTrack};
        RegisterRunScene(*engine);
        engine->resources().RegisterTemplate(std::string(RunGameControl::TrackPrefix) + kTrack,
                                             [this](eng::GameObject& root) { BuildTrack(root); });
    }
    void TearDown() override {
        Release();
        PlaySceneTest::TearDown();
    }

    RunGameModel* Run() const { return DataContral::RunGame(); }
    RunGameControl* Control() const { return RunGameControl::Inst; }
    RunPlayer* Runner() const { return RunGameControl::Inst ? RunGameControl::Inst->Player.get() : nullptr; }
    RunMoveContral* Move() const { return RunMoveContral::Inst(); }

    // Loads "RunPlay" at the runner level given and runs one frame.
    RunGameControl* LoadRun(int levelIndex = 0) {
        Run()->BaseInfo->Level = levelIndex;
        EXPECT_TRUE(engine->LoadSceneNow("RunPlay"));
        Frames(1, kFrame);
        return Control();
    }
    // Loads the scene and starts the run.
    RunGameControl* StartRun(int levelIndex = 0) {
        RunGameControl* control = LoadRun(levelIndex);
        if (control) control->StartGame();
        Frames(1, kFrame);
        return control;
    }

    // The finger, in screen pixels from the bottom left.
    void Press(float x) { engine->input().PointerDown({x, 100.0f}); }
    void DragTo(float x) { engine->input().PointerMove({x, 100.0f}); }
    void Release() {
        if (engine) engine->input().PointerUp(engine->input().pointerPosition());
    }
    float ScreenWidth() const { return static_cast<float>(eng::Screen::width()); }

    glm::vec3 RunnerPos() const { return Runner()->transform()->position(); }

private:
    void BuildTrack(eng::GameObject& root) {
        root.AddComponent<BaseLVMap>();
        eng::GameObject* floor = eng::GameObject::Create("Floor", root.transform());
        floor->transform()->set_localPosition({0.0f, -0.05f, 100.0f});
        floor->AddComponent<eng::BoxCollider>()->set_size({5.0f, 0.1f, 220.0f});
        for (const FoodSpec& f : Food) {
            eng::GameObject* go = eng::GameObject::Create(f.name, root.transform());
            go->set_layer(GameLayers::Unit);
            go->transform()->set_localPosition(f.position);
            auto* r = go->AddComponent<eng::MeshRenderer>();
            r->set_mesh(eng::MeshBuilder().Box(glm::vec3(kUnitSize)).Build("RunTestUnit"));
            r->set_sharedMaterial(eng::Material::Make("RunTestUnit", eng::Material::Kind::Lit));
            auto* box = go->AddComponent<eng::BoxCollider>();
            box->set_size(glm::vec3(kUnitSize));
            box->set_isTrigger(true);
            go->AddComponent<eng::Rigidbody>()->set_isKinematic(true);
            auto* unit = go->AddComponent<RunUnit>();
            unit->Name = f.name;
            unit->SizeLV = f.sizeLV;
        }
    }
};
