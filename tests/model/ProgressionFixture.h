#pragma once
#include "ModelFixture.h"
#include "config/GameConfigurationsImporter.h"
#include "core/RedPointTree.h"
#include "engine/Engine.h"
#include "model/DataContral.h"
#include "model/DayTaskModel.h"
#include "model/EquipModel.h"
#include "model/EvolveModel.h"
#include "model/ICurrencyFlight.h"
#include "model/IGameBonus.h"
#include "model/ISoundEffects.h"
#include "model/ITutorialQuery.h"
#include "model/LevelModel.h"
#include "model/ModelHooks.h"
#include "model/RunGameModel.h"
#include "model/SkinModel.h"
#include "model/TutorialLevelModel.h"

#include <memory>
#include <string>
#include <vector>

// A player with one world over a fresh save, the shipped tables (or a test's own), an engine for
// the seeded random source, and clean badge and hook statics. Models are built by hand in the
// world's start-up order, since each test chooses what its save holds first.
class ProgressionTest : public ModelTest {
public:
    void SetUp() override {
        ModelTest::SetUp();
        RedPointTree::Reset();
        ModelHooks::Reset();
        engine = std::make_unique<eng::Engine>();
        MakePlayer();
    }
    void TearDown() override {
        ModelTest::TearDown();  // the models go with the player and drop their listeners
        ModelHooks::Reset();
        RedPointTree::Reset();
        engine.reset();
    }

    static const GameConfigurations& ShippedTables() {
        static const GameConfigurations tables = GameConfigurationsImporter::ImportDirectory(SLIME_TABLE_DIR);
        return tables;
    }

    // The shipped tables and a player with one world over default records, its models not built yet.
    static WorldModel& MakePlayer() {
        DataContral::SetExcleData(ShippedTables());
        DataContral::Game = std::make_shared<GameModel>();
        DataContral::playerData = std::make_shared<PlayerInfo>();
        DataContral::Player = std::make_shared<PlayerModel>();
        DataContral::Player->Data = DataContral::playerData;
        auto world = std::make_shared<WorldModel>();
        world->Info = &DataContral::playerData->WorldInfos[0];
        DataContral::Player->WorldModels.push_back(world);
        return *world;
    }

    WorldModel& World() { return *DataContral::CurrentWorld(); }
    WorldInfo& Save() { return *World().Info; }

    // Every sub-model, built by the world in its start-up order over the save as it is now.
    void BuildModels() { World().InitData(Save()); }

    // Drops every sub-model (their destructors unsubscribe) so a test can rebuild over the same
    // save, as a restart would.
    void DropModels() {
        WorldModel& w = World();
        w.RunGame.reset();
        w.TutorialModel.reset();
        w.Levels.clear();
        w.EvolveSystem.reset();
        w.DayTask.reset();
        w.Skin.reset();
        w.Equip.reset();
    }

    std::unique_ptr<eng::Engine> engine;
};

// Stand-ins for the parts that receive payouts, recording what reached them.
struct RecordingFlight : ICurrencyFlight {
    struct Flight {
        CurrencyType type;
        float amount;
        int icons;
        glm::vec3 from;
    };
    std::vector<Flight> flights;
    void FlyCurrency(CurrencyType type, float amount, int iconCount, const glm::vec3& from) override {
        flights.push_back({type, amount, iconCount, from});
    }
};

struct RecordingGame : IGameBonus {
    float speed = 0, exp = 0, seconds = 0;
    void AddMoveSpeedScale(float v) override { speed += v; }
    void AddEXPScale(float v) override { exp += v; }
    void AddGameTime(float s) override { seconds += s; }
};

struct RecordingSound : ISoundEffects {
    std::vector<std::string> played;
    void PlaySound(std::string_view key) override { played.emplace_back(key); }
};

struct FixedTutorial : ITutorialQuery {
    bool showing = true;
    bool IsShowingTutorial() const override { return showing; }
};
