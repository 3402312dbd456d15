#pragma once
#include "engine/PhysicsFixture.h"
#include "model/ProgressionFixture.h"

#include "core/EvtDispatcher.h"
#include "core/GameSupport.h"
#include "core/RedPointTree.h"
#include "core/ToolManager.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/Resources.h"
#include "game/BaseMap.h"
#include "game/BaseUnit.h"
#include "game/MapTemplates.h"
#include "game/UnitMaterials.h"
#include "game/UnitModels.h"
#include "model/DataContral.h"
#include "model/ModelHooks.h"

#include <nlohmann/json.hpp>

#include <string>

// Units and maps over a live engine: the frame hub (for free updates), the shipped tables with a
// player on level 1 (so units are worth the level's unit experience), the unit materials and the
// model kit, and no map kinds. Frames are physics steps of 0.02 s, so each frame is also one
// free-update step.
class UnitTest : public PhysicsTest {
public:
    void SetUp() override {
        EvtDispatcher::RemoveAllListener();
        GameSupport::ResetStatics();
        DataContral::Reset();
        RedPointTree::Reset();
        ModelHooks::Reset();
        ToolManager::Reset();
        MapTemplates::ResetKinds();
        PhysicsTest::SetUp();
        eng::Log::SetCapture([this](eng::LogLevel level, std::string_view text) {
            logged.emplace_back(text);
            if (level == eng::LogLevel::Error) errors.emplace_back(text);
        });
        hub = eng::GameObject::Create("GameSupport")->AddComponent<GameSupport>();
        ProgressionTest::MakePlayer();
        WorldModel& world = *DataContral::CurrentWorld();
        world.InitData(*world.Info);
        UnitMaterials::Register(engine->resources());
        UnitModels::RegisterDefaults(engine->resources());
    }
    void TearDown() override {
        PhysicsTest::TearDown();  // components first: units leave the hub as they go
        MapTemplates::ResetKinds();
        GameSupport::ResetStatics();
        DataContral::Reset();
        ModelHooks::Reset();
        RedPointTree::Reset();
        ToolManager::Reset();
        EvtDispatcher::RemoveAllListener();
    }

    // A unit entry of the map format standing at x on the floor.
    static nlohmann::json UnitNode(const std::string& name, const std::string& model, int sizeLV, float x = 0) {
        return {{"Name", name}, {"Model", model}, {"SizeLV", sizeLV}, {"Position", {x, 0, 0}}};
    }
    // A map with a floor and the given units, built live under a root "Map".
    BaseMap* BuildMap(nlohmann::json units, nlohmann::json extra = nlohmann::json::object()) {
        nlohmann::json map = {{"Decor", {{{"Name", "Floor"}, {"Model", "ground"}, {"Scale", {40, 1, 40}}}}},
                              {"Units", std::move(units)}};
        map.update(extra);
        EXPECT_EQ(MapTemplates::Validate(map), "");
        return MapTemplates::Build(*eng::GameObject::Create("Map"), map, "Map_Fixture");
    }
    static BaseUnit* Unit(const BaseMap* map, const std::string& name) {
        eng::Transform* t = map->transform()->Find(name);
        return t ? t->gameObject()->GetComponent<BaseUnit>() : nullptr;
    }
    static const eng::Material* Look(const BaseUnit* unit) { return unit->Renderer->sharedMaterial().get(); }
    // Enough free-update steps for every bucket to run once.
    void FreeUpdatePass() { Steps(GameSupport::FreeUpdateCount); }
    std::size_t Registered() const {
        std::size_t n = 0;
        for (const auto& bucket : hub->FreeUpdateList) n += bucket.size();
        return n;
    }
    bool ErrorContains(const std::string& part) const {
        for (const auto& e : errors) {
            if (e.find(part) != std::string::npos) return true;
        }
        return false;
    }

    GameSupport* hub = nullptr;
    std::vector<std::string> errors;
};
