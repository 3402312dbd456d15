#pragma once
#include "ModelFixture.h"
#include "config/GameConfigurationsCodec.h"
#include "engine/Engine.h"
#include "engine/Resources.h"
#include "model/DataContral.h"
#include "model/SaveJson.h"
#include "model/SaveStoreOver.h"
#include "platform/KeyValueStore.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

inline std::vector<std::uint8_t> CompiledTables() {
    std::ifstream in(SLIME_CONFIG_RESOURCE, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline const GameConfigurations& ShippedConfig() {
    static const GameConfigurations tables = *GameConfigurationsCodec::Decode(CompiledTables());
    return tables;
}

// An engine serving the shipped tables and a save database in a fresh directory; Boot() is one
// launch of the game's data layer over it.
class SaveTest : public ModelTest {
public:
    using Store = SaveStoreOver<plat::KeyValueStore>;

    void SetUp() override {
        ModelTest::SetUp();
        dir = std::filesystem::temp_directory_path() /
              ("savetest-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        file = dir / "save.db";
        engine = std::make_unique<eng::Engine>();
        eng::Resources::Get().RegisterBytes("ExcleData/GameConfigurations", CompiledTables());
    }
    void TearDown() override {
        DataContral::Reset();
        engine.reset();
        std::filesystem::remove_all(dir);
        ModelTest::TearDown();
    }

    // Drops every model and record, as at the end of a run, and opens the database again.
    void Restart() {
        DataContral::Reset();
        EvtDispatcher::RemoveAllListener();
        std::string error;
        auto kv = plat::KeyValueStore::Open(file, &error);
        ASSERT_TRUE(kv) << error;
        store = std::make_shared<Store>(std::move(kv));
        DataContral::Store = store;
    }
    // A launch: a fresh start of the data layer that loads what the database holds.
    bool Boot(std::string* error = nullptr) {
        Restart();
        return DataContral::LoadData({}, error);
    }
    plat::KeyValueStore& kv() { return store->store(); }
    nlohmann::json Stored(std::string_view key) { return nlohmann::json::parse(kv().Get(key).value_or("null")); }

    std::filesystem::path dir;
    std::filesystem::path file;
    std::unique_ptr<eng::Engine> engine;
    std::shared_ptr<Store> store;
};
