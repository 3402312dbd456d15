/*
 * Exercises the skin and wing model over the shipped tables: which skins start unlocked, how
 * videos and played games release more, what selecting a skin does to the attribute totals, and
 * how the wing bar fills. The tests write to the save record before BuildModels when the set-up
 * has to see a value, and after it when the running model should pick up a change. Tests that need
 * other table values install them with SetExcleData before the models are built. Event recorders
 * show what was announced and how often.
 */
#include "ProgressionFixture.h"

namespace {

class SkinModelTest : public ProgressionTest {
public:
    // Dereferences the world's model, so the tests call BuildModels before using it. SkinSave
    // reads the record itself and is also used earlier, to prepare a save.
    SkinModel& Skin() { return *World().Skin; }
    SkinInfo& SkinSave() { return Save().SkinInfo; }
    const std::vector<SkinData>& Rows() { return DataContral::ExcleData().m_SkinData; }
    int WingRows() { return static_cast<int>(DataContral::ExcleData().m_WingData.size()); }
};

TEST_F(SkinModelTest, ANewSaveUnlocksTheSkinsThatNeedNoVideo) {
    BuildModels();
    ASSERT_EQ(Skin().SkinList.size(), Rows().size());
    for (const SkinData& row : Rows()) {
        EXPECT_EQ(SkinSave().SkinState.at(row.ID), row.ADTime <= 0) << row.ID;
        EXPECT_EQ(SkinSave().SkinADNum.at(row.ID), 0);
    }
    EXPECT_EQ(Skin().CurrentSkinID(), 1);
    EXPECT_TRUE(Skin().GetItemModel(1)->IsSelect());
    // A save that has states keeps them, even where a video count would say otherwise.
    SkinSave().SkinState = {{1, true}, {2, true}};
    SkinSave().CurrentSelectSkinID = 0;
    // Building the models again over the same record repeats the set-up of a new launch. The two
    // states written above must not grow back to one for each table row.
    DropModels();
    BuildModels();
    EXPECT_EQ(SkinSave().SkinState.size(), 2u);
    EXPECT_TRUE(Skin().GetSkinState(2));
    EXPECT_EQ(Skin().CurrentSkinID(), 1);  // 0 is no skin
}

TEST_F(SkinModelTest, VideosUnlockOnTheLastNeededOne) {
    BuildModels();
    ASSERT_EQ(Skin().GetItemModel(5)->NeedADNum(), 4);
    SkinItemModel& item = *Skin().GetItemModel(6);  // ADTime 3
    // The skin is still locked before each video. After video i, i are counted and 3 - i remain,
    // so the third leaves 0 and unlocks it.
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FALSE(item.IsUnlock()) << i;
        Skin().AddADNum(6);
        EXPECT_EQ(item.UseADNum(), i);
        EXPECT_EQ(item.RemainADNum(), 3 - i);
    }
    EXPECT_TRUE(item.IsUnlock());
    // Absent ids are made in the save when asked.
    EXPECT_FALSE(Skin().GetSkinState(77));
    EXPECT_EQ(Skin().GetADNum(78), 0);
    EXPECT_TRUE(SkinSave().SkinState.contains(77));
    EXPECT_TRUE(SkinSave().SkinADNum.contains(78));
}

TEST_F(SkinModelTest, SelectRefreshesTheTotalsAndAnnouncesTheSkin) {
    BuildModels();
    auto& changes = Record(Events::OnSkinChange);
    auto& refreshed = Record(Events::OnAttributeRefresh);
    // Skin 1 is already worn, so nothing is announced and no total is refreshed.
    Skin().Select(1);
    EXPECT_TRUE(changes.calls.empty());
    EXPECT_TRUE(refreshed.calls.empty());

    Skin().Select(7);  // InitLevel +1, GameTime +5, AddEXPScale +0.15
    ASSERT_EQ(changes.calls.size(), 1u);
    EXPECT_EQ(std::get<int>(changes.calls[0][0]), 7);
    std::vector<AttributeType> order;
    for (const auto& call : refreshed.calls) order.push_back(std::get<AttributeType>(call[0]));
    // Each scale raises the total that depends on it first: MoveSpeed before AddMoveSpeedScale,
    // AddEXP before AddEXPScale. AddMoveSpeedScale is refreshed although skin 7 gives none, which
    // lets a bonus of the skin taken off fall away.
    EXPECT_EQ(order, (std::vector<AttributeType>{AttributeType::InitLevel, AttributeType::GameTime,
                                                 AttributeType::MoveSpeed, AttributeType::AddMoveSpeedScale,
                                                 AttributeType::AddEXP, AttributeType::AddEXPScale}));
    EvolveModel& evolve = *World().EvolveSystem;
    // 35 seconds of the first level plus the 5 of skin 7.
    EXPECT_FLOAT_EQ(evolve.GetAttribute(AttributeType::GameTime), 40);
    EXPECT_FLOAT_EQ(evolve.GetAttribute(AttributeType::AddEXPScale), 0.15f);
    EXPECT_EQ(Skin().GetAttribute(AttributeType::AddMoveSpeedScale), 0);

    // An id with no row changes nothing.
    Skin().Select(42);
    EXPECT_EQ(Skin().CurrentSkinID(), 7);
    EXPECT_EQ(changes.calls.size(), 1u);
}

TEST_F(SkinModelTest, PlayCountMakesTheFirstMatchingSkinAvailable) {
    GameConfigurations tables = ShippedTables();
    tables.m_SkinData.at(5).UnlockTime = 3;  // skins 2 and 6 both at 3 games
    DataContral::SetExcleData(tables);
    BuildModels();
    SkinItemModel& second = *Skin().GetItemModel(2);
    Save().PlayNum = 2;
    Skin().ChackNewUnlockSkin();
    EXPECT_EQ(Skin().LastUnlockSkin(), 0);
    EXPECT_FALSE(second.IsCanUnlock());
    // Three games are needed and two are played, so one remains.
    EXPECT_EQ(second.RemainTime(), 1);
    Save().PlayNum = 3;
    Skin().ChackNewUnlockSkin();
    // Both skins match at three games, and the one earlier in the table is reported.
    EXPECT_EQ(Skin().LastUnlockSkin(), 2);
    EXPECT_TRUE(second.IsCanUnlock());
    EXPECT_EQ(second.RemainTime(), 0);
    Save().PlayNum = 4;
    Skin().ChackNewUnlockSkin();
    EXPECT_EQ(Skin().LastUnlockSkin(), 2);  // never cleared
    DataContral::IsDebug = true;
    EXPECT_TRUE(Skin().GetItemModel(9)->IsCanUnlock());
    EXPECT_TRUE(Skin().GetItemModel(9)->IsUnlock());
}

TEST_F(SkinModelTest, ItemTextsAndIcons) {
    BuildModels();
    const SkinItemModel& item = *Skin().GetItemModel(8);
    EXPECT_EQ(item.Icon(), "Icon/Skin/Skin_08");
    EXPECT_EQ(item.GradeIcon(), DataContral::Config.SkinGradeIcons[2]);
    EXPECT_EQ(item.Name(), Rows()[7].Name);
}

TEST_F(SkinModelTest, FourResultsFillAWing) {
    BuildModels();
    EXPECT_EQ(Skin().NextWingIndex(), 0);
    EXPECT_EQ(Skin().NextWingIcon(), "Icon/Wing/Wing_01");
    EXPECT_EQ(Skin().GetAttribute(AttributeType::GameTime), 0);  // no wing, skin 1
    // Quarters are exact in binary, so four of them reach 1.0 without a rounding gap. The call
    // returns true once the bar is full.
    for (int game = 1; game <= 3; ++game) EXPECT_FALSE(Skin().AddWingProgress(0.25f)) << game;
    EXPECT_TRUE(Skin().AddWingProgress(0.25f));
    // A full bar not used stays full and is offered again.
    EXPECT_TRUE(Skin().AddWingProgress(0.25f));
    EXPECT_EQ(Skin().WingProgress(), 1.0f);

    auto& refreshed = Record(Events::OnAttributeRefresh);
    // Takes the next wing, from -1 to 0, and empties the bar. Wing 0 adds 2 to GameTime, so the
    // total goes from 35 to 37.
    Skin().UnlockWing();
    EXPECT_EQ(Skin().WingIndex(), 0);
    EXPECT_EQ(Skin().WingProgress(), 0.0f);
    EXPECT_EQ(Skin().GetAttribute(AttributeType::GameTime), 2);
    EXPECT_FLOAT_EQ(World().EvolveSystem->GetAttribute(AttributeType::GameTime), 37);
    EXPECT_EQ(refreshed.calls.size(), 3u);  // GameTime, AddEXP, AddEXPScale
    EXPECT_EQ(Skin().NextWingIndex(), 1);
}

TEST_F(SkinModelTest, TheLastWingStopsTheBar) {
    SkinSave().WingIndex = WingRows() - 2;
    BuildModels();
    EXPECT_FALSE(Skin().IsWingMax());
    Skin().UnlockWing();
    EXPECT_TRUE(Skin().IsWingMax());
    // At the last wing the next index stays on the last row instead of running past the table.
    EXPECT_EQ(Skin().NextWingIndex(), WingRows() - 1);
    EXPECT_FALSE(Skin().AddWingProgress(0.25f));
    EXPECT_EQ(Skin().WingProgress(), 0.0f);
    // Progress left in a save is still cleared by UnlockWing, although no further wing can be
    // given.
    SkinSave().WingProgress = 0.5f;
    Skin().UnlockWing();
    EXPECT_EQ(Skin().WingIndex(), WingRows() - 1);
    EXPECT_EQ(Skin().WingProgress(), 0.0f);
}

TEST_F(SkinModelTest, OnlyTheFirstEntryOfATypeCounts) {
    GameConfigurations tables = ShippedTables();
    // The same type twice in one row: the first value, 0.05, counts, and the 0.4 is not added to
    // it.
    tables.m_WingData.at(0).AttributeTypeList = {AttributeType::AddEXPScale, AttributeType::AddEXPScale};
    tables.m_WingData.at(0).AttributeValueList = {0.05f, 0.4f};
    tables.m_SkinData.at(0).AttributeTypeList = {AttributeType::AddEXPScale};
    tables.m_SkinData.at(0).AttributeValueList = {};  // a value list cut short gives nothing
    DataContral::SetExcleData(tables);
    SkinSave().WingIndex = 0;
    BuildModels();
    EXPECT_FLOAT_EQ(Skin().GetAttribute(AttributeType::AddEXPScale), 0.05f);
    // A saved wing past the table reads the last one.
    SkinSave().WingIndex = 40;
    // The first value of the last wing is its GameTime. Skin 1 carries only AddEXPScale in these
    // tables, so it adds nothing here.
    EXPECT_FLOAT_EQ(Skin().GetAttribute(AttributeType::GameTime), tables.m_WingData.back().AttributeValueList[0]);
    EXPECT_TRUE(LogContains("SkinModel wing: index 40"));
}

}  // namespace
