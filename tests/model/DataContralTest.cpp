/*
 * Exercises loading, saving and resetting the two save roots, PlayerInfo and GameInfo, against a
 * real key-value store. Most tests boot, change the records through the world model or directly,
 * save, and boot again to see what survived. The failure tests cover entries that do not parse, a
 * write that throws, configuration tables that cannot be used, and a store that does not exist.
 * The roots live in static members of DataContral, so one boot replaces what the previous one left
 * there.
 */
#include "SaveFixture.h"
#include "model/SaveJson.h"

#include <stdexcept>

namespace {

class DataContralTest : public SaveTest {};

TEST_F(DataContralTest, FirstLaunchMakesAndSavesTheDefaults) {
    int finished = 0;
    Restart();
    auto& newDay = Record(Events::OnNewDay);
    ASSERT_TRUE(DataContral::LoadData([&] { ++finished; }));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(newDay.calls.size(), 1u);
    ASSERT_TRUE(DataContral::Game && DataContral::Player);
    EXPECT_TRUE(DataContral::Game->isNewDay);
    EXPECT_EQ(DataContral::gameData->GameDays, 1);
    EXPECT_EQ(DataContral::ExcleData().m_LevelData.size(), 9u);

    WorldModel* world = DataContral::CurrentWorld();
    ASSERT_NE(world, nullptr);
    // The model must point into the loaded player record itself, since a copy would lose its
    // changes at the next save.
    EXPECT_EQ(world->Info, &DataContral::playerData->WorldInfos[0]);
    EXPECT_EQ(world->GetCurrency(CurrencyType::Diamond), 80);
    EXPECT_EQ(world->GetCurrency(CurrencyType::Coin), 0);
    EXPECT_EQ(world->GetReward(CurrencyType::Coin), 1000);

    // Both entries are in the store at once, holding the defaults (GameInfo as the day check left it).
    PlayerInfo player;
    SaveJson::Fill(player, Stored("PlayerInfo"), "PlayerInfo");
    EXPECT_EQ(player, PlayerInfo{});
    EXPECT_EQ(Stored("GameInfo").at("Day"), -1);
}

TEST_F(DataContralTest, ALaterLaunchLoadsWhatWasSaved) {
    ASSERT_TRUE(Boot());
    DataContral::CurrentWorld()->SetCurrency(CurrencyType::Coin, 250);
    DataContral::playerData->IsAgreePrivacy = true;
    ASSERT_TRUE(DataContral::SaveData());

    // An hour later is still the same day here, so isNewDay stays false while the stored time
    // moves on to the new launch.
    WallClock::Move(3600);
    ASSERT_TRUE(Boot());
    EXPECT_EQ(DataContral::CurrentWorld()->GetCurrency(CurrencyType::Coin), 250);
    EXPECT_TRUE(DataContral::playerData->IsAgreePrivacy);
    EXPECT_FALSE(DataContral::Game->isNewDay);
    EXPECT_EQ(DataContral::gameData->LastDayData, kStart + 3600);
}

TEST_F(DataContralTest, AnEntryThatDoesNotParseIsKeptAsideAndReplacedByDefaults) {
    ASSERT_TRUE(Boot());
    DataContral::CurrentWorld()->SetCurrency(CurrencyType::Coin, 5);
    ASSERT_TRUE(DataContral::SaveData());
    // Taken before the damage, to prove later that replacing one root does not rewrite the other.
    const std::string game = *kv().Get("GameInfo");
    // The first text is cut off and is not valid JSON. The second is valid JSON but an array,
    // where the entry has to be an object. Both must be handled alike.
    for (const std::string bad : {"{\"WorldInfos\": [", "[1, 2]"}) {
        ASSERT_TRUE(kv().Set("PlayerInfo", bad));
        logged.clear();
        ASSERT_TRUE(Boot());
        EXPECT_EQ(DataContral::CurrentWorld()->GetCurrency(CurrencyType::Coin), 0);  // the 5 coins are gone
        EXPECT_TRUE(DataContral::playerData->ShowNewTutorial);
        EXPECT_TRUE(LogContains("save entry PlayerInfo cannot be read; kept it in table kv_aside of " + file.string()))
            << bad;
        // Both passes set a text aside under the same key, so the newest one is the last in the
        // list.
        EXPECT_EQ(kv().AsideValues("PlayerInfo").back(), bad);
        EXPECT_TRUE(Stored("PlayerInfo").is_object());  // the defaults took its place
        EXPECT_EQ(*kv().Get("GameInfo"), game);        // the other entry is untouched
    }
}

TEST_F(DataContralTest, SavingWritesBothRootsOrNeither) {
    ASSERT_TRUE(Boot());
    const std::string player = *kv().Get("PlayerInfo");
    const std::string game = *kv().Get("GameInfo");
    DataContral::CurrentWorld()->SetCurrency(CurrencyType::Coin, 100);
    DataContral::gameData->GameDays = 9;
    // Failing on one key alone shows that the two writes belong together: if PlayerInfo has
    // already been written when GameInfo throws, it must be rolled back.
    kv().SetWriteHook([](std::string_view key) {
        if (key == "GameInfo") throw std::runtime_error("disk full");
    });
    EXPECT_FALSE(DataContral::SaveData());
    EXPECT_TRUE(LogContains("disk full"));
    EXPECT_EQ(*kv().Get("PlayerInfo"), player);
    EXPECT_EQ(*kv().Get("GameInfo"), game);
    kv().SetWriteHook(nullptr);
    // The failed save left the changes in memory, so a second attempt stores them without setting
    // them again.
    EXPECT_TRUE(DataContral::SaveData());
    EXPECT_EQ(Stored("GameInfo").at("GameDays"), 9);
}

TEST_F(DataContralTest, CleanDataSavesDefaultsAndLeavesTheRunningModelsTheirRecords) {
    ASSERT_TRUE(Boot());
    WorldModel* world = DataContral::CurrentWorld();
    world->SetCurrency(CurrencyType::Coin, 70);
    // Holding this pointer allows the old record to be compared and read after CleanData has
    // swapped in a new one.
    const auto oldPlayer = DataContral::playerData;
    DataContral::CleanData();
    EXPECT_NE(DataContral::playerData, oldPlayer);
    EXPECT_EQ(*DataContral::playerData, PlayerInfo{});
    EXPECT_EQ(DataContral::Player->Data, oldPlayer);
    world->SetCurrency(CurrencyType::Coin, 1);  // still writes into the old, living record
    // SetCurrency adds to the balance and does not replace it: 70 plus 1 gives 71.
    EXPECT_EQ(oldPlayer->WorldInfos[0].Currency[0], 71);
    // The next boot reads the saved defaults, so neither the 70 nor the late 1 comes back.
    ASSERT_TRUE(Boot());
    EXPECT_EQ(DataContral::CurrentWorld()->GetCurrency(CurrencyType::Coin), 0);
}

TEST_F(DataContralTest, TablesThatCannotBeUsedStopTheLoadNamingTableAndRow) {
    GameConfigurations broken = ShippedConfig();
    // Index 3 is reported as row 4, because the message counts rows from 1.
    broken.m_LevelData[3].TargetSize = 1;
    struct Case {
        const char* name;
        std::optional<std::vector<std::uint8_t>> bytes;
        std::vector<std::string> said;
    } cases[] = {
        {"broken row", GameConfigurationsCodec::Encode(broken), {"LevelData", "row 4", "TargetSize"}},
        {"not tables", std::vector<std::uint8_t>{0xff, 0xff, 0xff, 0x01}, {"configuration tables cannot be used"}},
        {"missing", std::nullopt, {"\"ExcleData/GameConfigurations\" is missing"}},
    };
    for (const Case& c : cases) {
        // Tables registered by the previous case must go first, or the missing case would still
        // find them.
        eng::Resources::Get().Clear();
        if (c.bytes) eng::Resources::Get().RegisterBytes("ExcleData/GameConfigurations", *c.bytes);
        std::string error;
        EXPECT_FALSE(Boot(&error)) << c.name;
        for (const auto& part : c.said) EXPECT_NE(error.find(part), std::string::npos) << c.name << ": " << error;
        // A refused load must not leave a half-built player model behind.
        EXPECT_EQ(DataContral::Player, nullptr) << c.name;
    }
}

TEST_F(DataContralTest, WithoutAStoreNothingLoads) {
    std::string error;
    EXPECT_FALSE(DataContral::LoadData({}, &error));
    EXPECT_NE(error.find("no save store"), std::string::npos);
    EXPECT_FALSE(DataContral::SaveData());
}

}  // namespace
