#pragma once
#include "core/EvtDispatcher.h"
#include "core/GameSupport.h"
#include "core/WallClock.h"
#include "engine/EngineFixture.h"
#include "model/DataContral.h"
#include "model/SaveStoreOver.h"
#include "platform/KeyValueStore.h"

#include <unistd.h>

#include <filesystem>

// An engine, default save roots over a database in a fresh directory, and a count of the saves
// that reach it.
class HubTest : public EngineTest {
public:
    void SetUp() override {
        settings.maximumDeltaTime = 5.0f;  // so a frame may stand for a long stretch of time
        EngineTest::SetUp();
        EvtDispatcher::RemoveAllListener();
        GameSupport::ResetStatics();
        DataContral::Reset();
        WallClock::Reset();
        WallClock::Pin(1710072000);  // 2024-03-10 12:00 UTC
        setenv("TZ", "UTC0", 1);
        tzset();
        dir = std::filesystem::temp_directory_path() /
              ("hubtest-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::string error;
        auto kv = plat::KeyValueStore::Open(dir / "save.db", &error);
        ASSERT_TRUE(kv) << error;
        kv->SetWriteHook([this](std::string_view key) {
            if (key == "GameInfo") ++saves;
        });
        DataContral::Store = std::make_shared<SaveStoreOver<plat::KeyValueStore>>(std::move(kv));
        DataContral::gameData = std::make_shared<GameInfo>();
        DataContral::playerData = std::make_shared<PlayerInfo>();
    }
    void TearDown() override {
        engine.reset();  // components go first: they may still reach the hub's statics
        GameSupport::ResetStatics();
        DataContral::Reset();
        EvtDispatcher::RemoveAllListener();
        WallClock::Reset();
        std::filesystem::remove_all(dir);
        EngineTest::TearDown();
    }

    template <class T>
    T* MakePersistent(const char* name) {
        return eng::GameObject::Create(name)->AddComponent<T>();
    }

    std::filesystem::path dir;
    int saves = 0;
};
