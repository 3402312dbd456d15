/*
 * Checks the shipped design tables from text to the records the game loads. The text tables are
 * imported, encoded and decoded again, and compared with the resource that the build produced. The
 * loader is then given bytes and tables it must refuse, with the reason in its error text. The
 * last test sets lower bounds and growth rules for the data itself, so a change to the tables can
 * fail here although they still validate.
 */
#include "ShippedTables.h"

#include "config/GameConfigurationsCodec.h"
#include "config/GameConfigurationsLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

using testing::HasSubstr;

TEST(ShippedTablesTest, RoundTripTextToBytesToRecordsEqualsTextToRecords) {
    const GameConfigurations text = ShippedTables();
    const auto bytes = GameConfigurationsCodec::Encode(text);
    std::string error;
    const auto decoded = GameConfigurationsCodec::Decode(bytes, &error);
    // Stops the test here on failure, because the next line dereferences the result.
    ASSERT_TRUE(decoded.has_value()) << error;
    EXPECT_TRUE(*decoded == text);
}

TEST(ShippedTablesTest, TheBuildCompiledTheCurrentTablesAndTheyLoad) {
    const auto resource = CompiledResource();
    ASSERT_FALSE(resource.empty()) << SLIME_CONFIG_RESOURCE;
    // Fails when the tables were edited without a rebuild. It also needs Encode to give the same
    // bytes for the same records each time.
    EXPECT_EQ(resource, GameConfigurationsCodec::Encode(ShippedTables()));
    std::string error;
    const auto loaded = GameConfigurationsLoader::Load(resource, &error);
    ASSERT_TRUE(loaded.has_value()) << error;
    EXPECT_EQ(loaded->m_LevelData.size(), 9u);
}

TEST(ShippedTablesTest, TheLoaderRefusesBrokenBytesAndBrokenTablesWithTheReason) {
    std::string error;
    // Read as a varint, a lone 0xFF announces another byte and none follows.
    EXPECT_FALSE(GameConfigurationsLoader::Load(std::vector<std::uint8_t>{0xFF}, &error).has_value());
    EXPECT_THAT(error, HasSubstr("ExcleData/GameConfigurations: the 1 bytes do not decode"));

    // These tables encode and decode, so the refusal comes from validation. Two breaks in
    // different tables show that the first problem does not hide the second; each is listed on its
    // own indented line.
    GameConfigurations broken = ShippedTables();
    broken.m_LevelData[0].MapID = 7;
    broken.m_SkinData.clear();
    EXPECT_FALSE(GameConfigurationsLoader::Load(GameConfigurationsCodec::Encode(broken), &error).has_value());
    EXPECT_THAT(error, HasSubstr("problem(s) in the configuration tables"));
    EXPECT_THAT(error, HasSubstr("\n  LevelData row 1, column MapID: 7 is not a map"));
    EXPECT_THAT(error, HasSubstr("\n  SkinData: the table is missing or empty"));
}

// The shape the design asks of the data (the balance itself is described in content/tables/README.md).
TEST(ShippedTablesTest, TheDesignDataHasTheRequiredContent) {
    const GameConfigurations d = ShippedTables();

    std::set<int> maps;
    for (std::size_t i = 0; i < d.m_LevelData.size(); ++i) {
        maps.insert(d.m_LevelData[i].MapID);
        if (i > 0) {
            EXPECT_GT(d.m_LevelData[i].TargetSize, d.m_LevelData[i - 1].TargetSize) << "level " << i + 1;
            EXPECT_GT(d.m_LevelData[i].RewardCoin, d.m_LevelData[i - 1].RewardCoin) << "level " << i + 1;
        }
    }
    EXPECT_EQ(maps, (std::set{0, 1, 2, 3, 4}));

    // Every size level is visibly bigger, and the top one about a hundred times the first.
    ASSERT_GE(d.m_MapData.size(), 18u);
    // An index, not a level: 20 rows give 18, the nineteenth row, which fits the top size level of
    // 19 that the validator derives from 20 rows.
    const int top = static_cast<int>(d.m_MapData.size()) - 2;
    // Set -1 is the tutorial curve and 0 to 4 are the five maps.
    for (int k = -1; k < 5; ++k) {
        const auto curve = [&](std::size_t row) {
            return k < 0 ? d.m_MapData[row].Tutorial() : *d.m_MapData[row].ForMap(k);
        };
        for (std::size_t row = 1; row < d.m_MapData.size(); ++row) {
            // Growth of just 15 percent a row would reach only about 12 times the first scale
            // after 18 steps, so the overall ratio is checked separately below.
            EXPECT_GT(curve(row).Scale, curve(row - 1).Scale * 1.15f) << "set " << k << " row " << row + 1;
            EXPECT_GT(curve(row).UnitExp, curve(row - 1).UnitExp) << "set " << k << " row " << row + 1;
        }
        EXPECT_NEAR(curve(top).Scale / curve(0).Scale, 100.0f, 30.0f) << "set " << k;
    }

    EXPECT_EQ(d.m_AttributeTypeData.size(), 8u);
    EXPECT_GE(d.m_SkinData.size(), 8u);
    const auto byPlay = std::count_if(d.m_SkinData.begin(), d.m_SkinData.end(),
                                      [](const SkinData& s) { return s.UnlockTime > 0; });
    // Asking for UnlockTime 0 keeps a skin that has both values out of this count, so none is
    // counted twice.
    const auto byVideo = std::count_if(d.m_SkinData.begin(), d.m_SkinData.end(),
                                       [](const SkinData& s) { return s.UnlockTime == 0 && s.ADTime > 0; });
    EXPECT_GE(byPlay, 3);
    EXPECT_GE(byVideo, 3);
    EXPECT_GE(d.m_WingData.size(), 5u);

    std::set<int> types;
    int ordinary = 0;
    int special = 0;
    for (const DayTaskData& t : d.m_DayTaskData) {
        types.insert(t.TaskType);
        (t.IsSpecial ? special : ordinary)++;
        EXPECT_NE(t.Info.find('*'), std::string::npos) << t.Id;
    }
    EXPECT_EQ(types, (std::set{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_GE(ordinary, 6);
    EXPECT_GE(special, 3);

    EXPECT_EQ(d.m_EquipItemData.size(), 12u);
    EXPECT_GE(d.m_EquipValueData.size(), 5u);
    EXPECT_GE(d.m_RunBossData.size(), 3u);
    EXPECT_GE(d.m_RunMapData.size(), 20u);
}

}  // namespace
