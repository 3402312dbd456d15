/*
 * Covers the upgrade items and the attribute totals they feed. The main items Size, GameTime and
 * EXP are capped by the current level, while the runner items advance through ranks. A total joins
 * a base value with the item, the worn skin and the wing. Totals are computed when the models are
 * built and again on a refresh, so the tests prepare the save record first, build, and then
 * compare. Recorded events show that a level-up refreshes its total before the item itself is
 * announced.
 */
#include "ProgressionFixture.h"

#include <set>

namespace {

class UpgradeItemTest : public ProgressionTest {
public:
    EvolveModel& Evolve() { return *World().EvolveSystem; }
    const ItemValueData& Row(int i) { return DataContral::ExcleData().m_ItemValueData.at(static_cast<std::size_t>(i)); }

    // Every raise of the given events, by name, in the order they came.
    std::vector<std::string> order;
    // Adds one listener for each event, all writing to the same list, so the order between
    // different events can be compared. Refreshes carry the number of their attribute, as in
    // OnAttributeRefresh:103; other events appear by name alone. The event is captured by value
    // because the loop variable is gone when the listener runs.
    void RecordOrder(std::initializer_list<Events> events) {
        for (Events e : events) {
            EvtDispatcher::AddListener(e, EvtListener(&order, static_cast<int>(e), [this, e](EvtArgs args) {
                std::string name(EventName(e));
                if (e == Events::OnAttributeRefresh) {
                    name += ':';
                    name += std::to_string(static_cast<int>(std::get<AttributeType>(args[0])));
                }
                order.push_back(name);
            }));
        }
    }
};

TEST_F(UpgradeItemTest, MainItemsStopAtTheCapOfTheCurrentLevel) {
    BuildModels();
    auto& ups = Record(Events::OnMainItemUp);
    BaseItemModel& size = Evolve().Size;
    const LevelData& first = DataContral::ExcleData().m_LevelData.at(0);
    // Levels count from 0, so a table entry of MaxLV1 levels ends at MaxLV1 - 1.
    ASSERT_EQ(size.MaxLv(), first.MaxLV1 - 1);
    // Four calls more than the cap allows. They must change nothing and raise no event, which the
    // count of recorded calls below confirms.
    for (int i = 0; i < first.MaxLV1 + 3; ++i) size.AddLV();
    EXPECT_EQ(size.LV(), first.MaxLV1 - 1);
    EXPECT_EQ(ups.calls.size(), static_cast<std::size_t>(first.MaxLV1 - 1));
    EXPECT_TRUE(size.IsMax());
    // There is no next level at the cap, so the preview repeats the current value.
    EXPECT_EQ(size.NextValue(), size.Value());

    // The caps move with the level; the tutorial game uses the first level's.
    for (int level : {3, 8}) {
        // The save field alone is changed and the models are not rebuilt, so the cap has to be
        // looked up on each call.
        Save().CurrentLevel = level;
        const LevelData& row = DataContral::ExcleData().m_LevelData.at(static_cast<std::size_t>(level));
        EXPECT_EQ(Evolve().Size.MaxLv(), row.MaxLV1 - 1);
        EXPECT_EQ(Evolve().GameTime.MaxLv(), row.MaxLV2 - 1);
        EXPECT_EQ(Evolve().EXP.MaxLv(), row.MaxLV3 - 1);
    }
    // The loop left CurrentLevel at 8, so this shows the tutorial flag taking precedence over the
    // saved level.
    World().IsTutorial = true;
    EXPECT_EQ(Evolve().GameTime.MaxLv(), first.MaxLV2 - 1);
}

TEST_F(UpgradeItemTest, PricesAndBalance) {
    BuildModels();
    BaseItemModel& size = Evolve().Size;
    size.set_LV(1);
    // The price of the next step stands in the row of the level the item is at now: going from 1
    // to 2 costs what row 1 says.
    EXPECT_EQ(size.Consume(), Row(1).Consume_101);
    EXPECT_EQ(size.GetConsume(2), Row(2).Consume_101);
    EXPECT_EQ(size.Value(), Row(1).Value_101);
    EXPECT_EQ(size.NextValue(), Row(2).Value_101);
    // A balance equal to the price is enough; half a coin less is not.
    Save().Currency[0] = Row(1).Consume_101;
    EXPECT_TRUE(size.CanUp());
    Save().Currency[0] = Row(1).Consume_101 - 0.5f;
    EXPECT_FALSE(size.CanUp());
    // At the cap only IsMax refuses; the price check alone still passes.
    size.set_LV(size.MaxLv());
    Save().Currency[0] = 1e6f;
    EXPECT_TRUE(size.IsMax());
    EXPECT_TRUE(size.CanUp());
    // Runner items are priced in RunCoin.
    BaseItemModel& speed = World().RunGame->MoveSpeed;
    EXPECT_EQ(speed.ConsumeType(), CurrencyType::RunCoin);
    // The million coins are still in slot 0, but this item looks at slot 2, which is empty.
    EXPECT_FALSE(speed.CanUp());
    Save().Currency[2] = Row(0).Consume_202;
    EXPECT_TRUE(speed.CanUp());
}

TEST_F(UpgradeItemTest, OnlyTheSizeItemLosesTheVideoUpgrade) {
    BuildModels();
    struct Case {
        BaseItemModel* item;
        int lv;
        bool offered;
    };
    // Size is offered the video up to level 2 and loses it from level 3 on. The other items are
    // tried at 4, 5 and 9, levels where Size would be refused.
    for (const Case& c : {Case{&Evolve().Size, 0, true}, Case{&Evolve().Size, 2, true}, Case{&Evolve().Size, 3, false},
                          Case{&Evolve().Size, 7, false}, Case{&Evolve().GameTime, 5, true}, Case{&Evolve().EXP, 9, true},
                          Case{&World().RunGame->InitLV, 4, true}}) {
        c.item->set_LV(c.lv);
        EXPECT_EQ(c.item->CanADUP(), c.offered) << c.item->ID << " at " << c.lv;
    }
}

TEST_F(UpgradeItemTest, LevelUpRefreshesItsTotalThenAnnouncesTheItem) {
    BuildModels();
    auto& ups = Record(Events::OnMainItemUp);
    RecordOrder({Events::OnAttributeRefresh, Events::OnMainItemUp});
    Evolve().EXP.AddLV();
    // The EXP item feeds AddEXPScale, number 202. Refreshing it raises its dependent AddEXP,
    // number 103, first. OnMainItemUp comes last, so its listeners already find the new totals.
    EXPECT_EQ(order, (std::vector<std::string>{"OnAttributeRefresh:103", "OnAttributeRefresh:202", "OnMainItemUp"}));
    EXPECT_FLOAT_EQ(Evolve().GetAttribute(AttributeType::AddEXPScale), Row(1).Value_103);
    Evolve().GameTime.AddLV();
    ASSERT_EQ(ups.calls.size(), 2u);
    EXPECT_EQ(std::get<int>(ups.calls[0][0]), 103);
    EXPECT_EQ(std::get<int>(ups.calls[1][0]), 102);
    // The second argument tells which item object was raised, the first only its ID.
    EXPECT_EQ(std::get<int>(ups.calls[0][1]), Evolve().EXP.HashCode());

    // The identity tells the six items apart and stays the same for one item.
    std::set<int> identities;
    for (BaseItemModel* item : Evolve().ItemModels) identities.insert(item->HashCode());
    for (BaseItemModel* item : World().RunGame->ItemModels) identities.insert(item->HashCode());
    // A set drops duplicates, so six entries from three main and three runner items prove that
    // each has its own identity.
    EXPECT_EQ(identities.size(), 6u);
    EXPECT_EQ(Evolve().EXP.HashCode(), Evolve().EXP.HashCode());
}

// One state of the save and the total expected from it. The levels and indexes are written into
// the record as they stand, and a wing of -1 means none is worn.
struct TotalCase {
    const char* name;
    int currentLevel;
    int skin;
    int wing;
    int gameTimeLv;
    int sizeLv;
    AttributeType type;
    float expected;
};

class AttributeTotals : public UpgradeItemTest, public ::testing::WithParamInterface<TotalCase> {};

TEST_P(AttributeTotals, AddItemSkinAndWing) {
    const TotalCase& c = GetParam();
    // Skin 4 carries AddMoveSpeedScale 0.5 here; the shipped tables give 0.1.
    GameConfigurations tables = ShippedTables();
    tables.m_SkinData.at(3).AttributeValueList.at(0) = 0.5f;
    DataContral::SetExcleData(tables);
    // All of this has to be in the record before BuildModels, which computes the totals; a later
    // write would not show until a refresh.
    Save().CurrentLevel = c.currentLevel;
    Save().SkinInfo.CurrentSelectSkinID = c.skin;
    Save().SkinInfo.WingIndex = c.wing;
    Save().EvolveInfo.GameTime.Lv = c.gameTimeLv;
    Save().EvolveInfo.Size.Lv = c.sizeLv;
    BuildModels();
    // Plain totals are sums: TimeItemSkinAndWing is 35 for the first level, 2 from the item, 3
    // from the skin and 2 from the wing, 42 in all. Later levels start from 30. MoveSpeed is
    // multiplied by its scale instead: 1.2 * (1 + 0.5) = 1.8.
    EXPECT_FLOAT_EQ(Evolve().GetAttribute(c.type), c.expected);
}

// Shipped rows: Value_101 is 1 + level, Value_102 is the level; skin 2 gives GameTime +3, skin 5
// InitLevel +1, wing 0 GameTime +2.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttributeTotals,
    ::testing::Values(TotalCase{"FirstLevelTime", 0, 1, -1, 0, 0, AttributeType::GameTime, 35},
                      TotalCase{"LaterLevelTime", 1, 1, -1, 0, 0, AttributeType::GameTime, 30},
                      TotalCase{"LastLevelTime", 8, 1, -1, 0, 0, AttributeType::GameTime, 30},
                      TotalCase{"TimeItemSkinAndWing", 0, 2, 0, 2, 0, AttributeType::GameTime, 35 + 2 + 3 + 2},
                      TotalCase{"StartSize", 0, 1, -1, 0, 3, AttributeType::InitLevel, 4},
                      TotalCase{"StartSizeWithSkin", 0, 5, -1, 0, 3, AttributeType::InitLevel, 5},
                      TotalCase{"PlainSpeed", 0, 1, -1, 0, 0, AttributeType::MoveSpeed, 1.2f},
                      TotalCase{"SpeedWithHalfBonus", 0, 4, -1, 0, 0, AttributeType::MoveSpeed, 1.8f},
                      TotalCase{"AddEXPIsZero", 0, 9, 5, 0, 0, AttributeType::AddEXP, 0},
                      TotalCase{"IncomeIsZero", 0, 9, 5, 0, 0, AttributeType::AddEndIncomeScale, 0},
                      TotalCase{"CollectIsZero", 0, 9, 5, 0, 0, AttributeType::AddCollectScale, 0},
                      TotalCase{"ExpScaleSkinAndWing", 0, 3, 1, 0, 0, AttributeType::AddEXPScale, 0.1f + 0.1f}),
    [](const ::testing::TestParamInfo<TotalCase>& c) { return std::string(c.param.name); });

TEST_F(UpgradeItemTest, ScaleTotalsRefreshTheirDependentFirst) {
    BuildModels();
    RecordOrder({Events::OnAttributeRefresh});
    // AddEXPScale pulls in AddEXP, and AddMoveSpeedScale, number 203, pulls in MoveSpeed, number
    // 104. The dependent is announced before the scale in both pairs.
    Evolve().RefreshAttributeValue(AttributeType::AddEXPScale);
    Evolve().RefreshAttributeValue(AttributeType::AddMoveSpeedScale);
    EXPECT_EQ(order, (std::vector<std::string>{"OnAttributeRefresh:103", "OnAttributeRefresh:202",
                                               "OnAttributeRefresh:104", "OnAttributeRefresh:203"}));
}

TEST_F(UpgradeItemTest, InitFillsEveryTotalAndKeepsOnlyWhichExist) {
    Save().EvolveInfo.Attribute = {{AttributeType::GameTime, 999.0f}};
    BuildModels();
    // The save held a single type, and set-up adds the missing ones, so code that looks up any
    // attribute finds an entry.
    EXPECT_EQ(Save().EvolveInfo.Attribute.size(), EnumMembers<AttributeType>().size());
    EXPECT_EQ(Evolve().AttributeValues.size(), EnumMembers<AttributeType>().size());
    EXPECT_EQ(Evolve().GetAttribute(AttributeType::GameTime), 35);  // the stored 999 is not read
    ASSERT_NE(Evolve().GetAttributeData(AttributeType::AddEXPScale), nullptr);
    EXPECT_TRUE(Evolve().GetAttributeData(AttributeType::AddEXPScale)->IsScale);
    // The base speed of 1.2 is returned as a whole number.
    EXPECT_EQ(Evolve().GetAttribute_Int(AttributeType::MoveSpeed), 1);
}

TEST_F(UpgradeItemTest, CleanDataStartsTheNewLevelFromZero) {
    Save().EvolveInfo.Size.Lv = 2;
    Save().EvolveInfo.GameTime.Lv = 4;
    Save().EvolveInfo.EXP.Lv = 5;
    BuildModels();
    EXPECT_EQ(Evolve().GetAttribute(AttributeType::GameTime), Row(4).Value_102 + 35);
    // Has to come before CleanData: the totals are computed from the current level, and with the
    // old one GameTime would come out as 35 and not 30.
    Save().CurrentLevel = 1;  // what the level advance does first
    RecordOrder({Events::OnAttributeRefresh});
    Evolve().CleanData();
    for (BaseItemModel* item : Evolve().ItemModels) {
        EXPECT_EQ(item->LV(), 0);
        EXPECT_EQ(item->Rank(), 0);
    }
    EXPECT_EQ(Evolve().GetAttribute(AttributeType::GameTime), 30);
    EXPECT_EQ(Evolve().GetAttribute(AttributeType::InitLevel), Row(0).Value_101);
    EXPECT_EQ(Evolve().GetAttribute(AttributeType::AddEXPScale), 0);
    EXPECT_EQ(Evolve().Size.MaxLv(), DataContral::ExcleData().m_LevelData.at(1).MaxLV1 - 1);
    // One refresh for the total of each main item, in the order Size, GameTime, EXP; the last one
    // brings its dependent 103 along.
    EXPECT_EQ(order, (std::vector<std::string>{"OnAttributeRefresh:101", "OnAttributeRefresh:102",
                                               "OnAttributeRefresh:103", "OnAttributeRefresh:202"}));
}

TEST_F(UpgradeItemTest, RunnerItemsAdvanceByRank) {
    BuildModels();
    BaseItemModel& start = World().RunGame->InitLV;  // MaxLv 10,20,30
    auto& advanced = Record(Events::OnRunItemAdvanced);
    auto& ups = Record(Events::OnRunItemUp);
    // Ten levels in the first rank, counted from 0, end at 9.
    EXPECT_EQ(start.MaxLv(), 9);
    start.set_LV(3);
    EXPECT_EQ(start.LocalLV(), 3);
    EXPECT_FLOAT_EQ(start.Progress(), 3.0f / 9.0f);
    EXPECT_FALSE(start.CanAdvanced());
    // Six of the ten calls take the item from 3 to 9. The other four meet the cap and raise no
    // event.
    for (int i = 0; i < 10; ++i) start.AddLV();
    EXPECT_EQ(start.LV(), 9);
    EXPECT_EQ(ups.calls.size(), 6u);
    EXPECT_TRUE(start.CanAdvanced());
    // The rank goes up but the level stays at 9; what changes is the cap, now 20 - 1 = 19.
    start.Advanced();
    EXPECT_EQ(start.Rank(), 1);
    EXPECT_EQ(start.LV(), 9);
    ASSERT_EQ(advanced.calls.size(), 1u);
    EXPECT_EQ(std::get<int>(advanced.calls[0][0]), 201);
    EXPECT_EQ(std::get<int>(advanced.calls[0][1]), start.HashCode());
    EXPECT_EQ(start.MaxLv(), 19);
    start.set_LV(15);
    // Within rank 1 the count starts again at level 10, so 15 is local level 5 and the cap of 19
    // is local level 9.
    EXPECT_EQ(start.LocalLV(), 5);
    EXPECT_EQ(start.LocalMaxLV(), 9);
    // A runner level-up feeds no main total.
    EXPECT_EQ(Evolve().GetAttribute(AttributeType::InitLevel), Row(0).Value_101);
    // The item is at 15 of 19 here and the rank still rises to the last one, so Advanced does not
    // ask CanAdvanced itself. Callers have to check first.
    start.Advanced();
    EXPECT_TRUE(start.IsLastRank());
    EXPECT_FALSE(start.CanAdvanced());
}

TEST_F(UpgradeItemTest, ASavedLevelPastTheTableReadsTheLastRow) {
    Save().EvolveInfo.Size.Lv = 500;
    BuildModels();
    const auto& rows = DataContral::ExcleData().m_ItemValueData;
    // The level in the save is left at 500. Only the table lookup is held to the last row, and it
    // logs the index it was asked for.
    EXPECT_EQ(Evolve().Size.Value(), rows.back().Value_101);
    EXPECT_EQ(Evolve().Size.Consume(), rows.back().Consume_101);
    EXPECT_TRUE(LogContains("BaseItemModel.Value: index 500"));
    Evolve().Size.AddLV();  // at and past the cap: nothing
    EXPECT_EQ(Evolve().Size.LV(), 500);
}

}  // namespace
