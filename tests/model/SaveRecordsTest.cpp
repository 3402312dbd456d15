/*
 * Pins the values that freshly constructed save records hold and checks that InitDefault brings a
 * changed record back to them. Other tests and the JSON merge build on these numbers, so a changed
 * default shows here first.
 */
#include "ModelFixture.h"
#include "model/PlayerInfo.h"

#include <stdexcept>

namespace {

TEST(SaveRecords, BaseInitDefaultFailsWithItsMessage) {
    BaseSaveInfo base;
    try {
        // The base version throws, so a record type that does not override InitDefault is noticed
        // at its first reset.
        base.InitDefault();
        FAIL() << "no failure";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "BaseSaveInfo.InitDefault Not impl!");
    }
}

TEST(SaveRecords, FirstLaunchDefaults) {
    const PlayerInfo p;
    ASSERT_EQ(p.WorldInfos.size(), 1u);
    const WorldInfo& w = p.WorldInfos[0];
    EXPECT_EQ(w.Currency[0], 0.0f);
    EXPECT_EQ(w.Currency[1], 80.0f);
    for (std::size_t i = 2; i < w.Currency.size(); ++i) EXPECT_EQ(w.Currency[i], 0.0f);
    EXPECT_EQ(w.RewardNum, (std::map<CurrencyType, float>{{CurrencyType::Coin, 1000.0f}}));
    EXPECT_EQ(w.LevelInfos.size(), 9u);
    EXPECT_EQ(w.EquipInfo.CurrentEquipIndex.size(), 4u);
    for (const auto& [slot, index] : w.EquipInfo.CurrentEquipIndex) EXPECT_EQ(index, -1);
    for (const auto& [slot, items] : w.EquipInfo.EquipItems) EXPECT_EQ(items.size(), 3u);
    EXPECT_EQ(w.EquipInfo.NewEquip.size(), 4u);
    EXPECT_EQ(w.SkinInfo.CurrentSelectSkinID, 1);
    EXPECT_EQ(w.SkinInfo.WingIndex, -1);
    EXPECT_EQ(w.RunGame.UnlockSkinIndex, 1);
    EXPECT_TRUE(p.ShowNewTutorial);
    EXPECT_FALSE(p.IsAgreePrivacy);
    EXPECT_EQ(p.MusicScale, 1.0f);
    const GameInfo g;
    EXPECT_EQ(g.Day, -1);
    EXPECT_EQ(g.SignDay, -1);
    EXPECT_EQ(g.LastDayData, 0);
}

TEST(SaveRecords, InitDefaultResetsNestedRecordsThroughTheBase) {
    PlayerInfo p;
    p.ShowNewTutorial = false;
    p.WorldInfos[0].Currency[0] = 5;
    p.WorldInfos[0].RunGame.ADNum = 3;
    p.WorldInfos.resize(2);
    p.EventNum["SpecialTask"] = 2;
    BaseSaveInfo& base = p;
    // Called through a base reference so that virtual dispatch has to reach the reset of
    // PlayerInfo. That reset must also drop the second world and the added event entry, and
    // restore the nested currency and runner fields.
    base.InitDefault();
    EXPECT_EQ(p, PlayerInfo{});
}

}  // namespace
