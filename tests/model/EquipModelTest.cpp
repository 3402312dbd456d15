/*
 * Tests equipment pieces and the card sets that feed them. A piece gains cards through AddLV, and
 * its rank and card count are read against running totals from the tables. The model keeps pieces
 * that can still take cards in pools by grade, draws sets from those pools, and mirrors the drawn
 * set into the save. It also tracks worn pieces, a timer for the next set and a daily number of
 * free uses, driven by events. Saved values and tables must be in place before Build, which loads,
 * clamps and pools the pieces.
 */
#include "ProgressionFixture.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

class EquipModelTest : public ProgressionTest {
public:
    EquipModel& Equip() { return *World().Equip; }
    EquipInfo& EquipSave() { return Save().EquipInfo; }
    void Build() { BuildModels(); }

    // Piece 101 with three ranks of 5, 10 and 20 cards.
    void UseSmallTable() {
        GameConfigurations tables = ShippedTables();
        // Cutting the table to three rows shortens it for all pieces, while the loop below changes
        // the numbers of piece 101 alone.
        tables.m_EquipValueData.resize(3);
        const std::array<int, 3> cards{5, 10, 20};
        for (std::size_t k = 0; k < 3; ++k) {
            tables.m_EquipValueData[k].Card_101 = cards[k];
            tables.m_EquipValueData[k].Value_101 = 0.1f * static_cast<float>(k + 1);
            tables.m_EquipValueData[k].Consume_101 = 100.0f * static_cast<float>(k + 1);
        }
        DataContral::SetExcleData(tables);
    }
    int PoolSize() {
        // Adds up all grades, because a piece sits in the pool of its own grade.
        int n = 0;
        for (const auto& [grade, pool] : World().Equip->ItemPool) n += static_cast<int>(pool.size());
        return n;
    }
    bool InPool(EquipItemModel* piece) {
        // Indexing by grade means that this looks in the one pool where the piece belongs.
        const auto& pool = Equip().ItemPool[static_cast<int>(piece->Grade())];
        return std::ranges::find(pool, piece) != pool.end();
    }
};

// Cards and rank are the input. The rest is what the piece must derive from them, with maxLv as a
// running total and the two local values counted within the current rank.
struct ThresholdCase {
    int cards;
    int rank;
    int maxLv, localLv, localMaxLv;
    bool isMax, canAdvance, full;
};

TEST_F(EquipModelTest, CardThresholdsAccumulateOverTheRanks) {
    UseSmallTable();
    Build();
    EquipItemModel& piece = *Equip().GetItem(101);
    // The entries are the sums of 5, 10 and 20 with a leading 0, so rank r spans the cards between
    // entry r-1 and entry r.
    EXPECT_EQ(piece.MaxList, (std::vector<int>{0, 5, 15, 35}));
    EXPECT_EQ(piece.MaxRank(), 4);
    // With 9 cards at rank 2 the lower bound is 5 and the upper is 15, which leaves 4 of 10. Rank
    // 0 has an upper bound of 0, so an unowned piece already counts as ready to advance. At 35
    // cards the last rank is filled, so the piece is full and cannot advance.
    for (const ThresholdCase& c : {ThresholdCase{0, 0, 0, 0, 0, true, true, false},
                                   ThresholdCase{3, 1, 5, 3, 5, false, false, false},
                                   ThresholdCase{5, 1, 5, 5, 5, true, true, false},
                                   ThresholdCase{9, 2, 15, 4, 10, false, false, false},
                                   ThresholdCase{15, 2, 15, 10, 10, true, true, false},
                                   ThresholdCase{34, 3, 35, 19, 20, false, false, false},
                                   ThresholdCase{35, 3, 35, 20, 20, true, false, true}}) {
        // Writing the record directly sets any combination without the events and the first-card
        // advance of AddLV.
        piece.Info->Lv = c.cards;
        piece.Info->Rank = c.rank;
        EXPECT_EQ(piece.MaxLv(), c.maxLv) << c.cards;
        EXPECT_EQ(piece.LocalLV(), c.localLv) << c.cards;
        EXPECT_EQ(piece.LocalMaxLV(), c.localMaxLv) << c.cards;
        EXPECT_EQ(piece.IsMax(), c.isMax) << c.cards;
        EXPECT_EQ(piece.CanAdvanced(), c.canAdvance) << c.cards;
        EXPECT_EQ(piece.IsFull(), c.full) << c.cards;
    }
    piece.Info->Lv = 9;
    piece.Info->Rank = 2;
    EXPECT_FLOAT_EQ(piece.Progress(), 0.4f);
    EXPECT_FLOAT_EQ(piece.BaseValue(), 0.2f);
    EXPECT_FLOAT_EQ(piece.Consume(), 200.0f);
    piece.Info->Rank = 3;
    EXPECT_FLOAT_EQ(piece.BaseValue(), 0.3f);
    // IsEnd depends on the rank alone: 9 cards are far from full, but rank 3 is the last.
    EXPECT_TRUE(piece.IsEnd());
    piece.Info->Lv = 0;
    piece.Info->Rank = 0;
    // Rank 0 has no row of its own and shows the values of the first one.
    EXPECT_FLOAT_EQ(piece.BaseValue(), 0.1f);
    EXPECT_FLOAT_EQ(piece.Consume(), 100.0f);
    // Rank 0 spans no cards, so progress must come out as 0 and not as a division of 0 by 0.
    EXPECT_FLOAT_EQ(piece.Progress(), 0.0f);
}

TEST_F(EquipModelTest, CardsOwnThePieceAndAFullPieceLeavesItsPool) {
    UseSmallTable();
    Build();
    EquipItemModel& piece = *Equip().GetItem(101);
    auto& changes = Record(Events::OnEquipValueChange);
    // The first card takes an unowned piece to rank 1 without a call to Advanced, and this raises
    // the change event.
    piece.AddLV();
    EXPECT_EQ(piece.Rank(), 1);
    ASSERT_EQ(changes.calls.size(), 1u);
    EXPECT_EQ(std::get<int>(changes.calls[0][0]), 101);
    // Brings the total to 34, one short of the 35 that make the piece full.
    for (int i = 0; i < 33; ++i) piece.AddLV();
    EXPECT_EQ(changes.calls.size(), 1u);  // further cards do not advance by themselves
    EXPECT_TRUE(InPool(&piece));
    // Being full depends on cards, not rank: the piece leaves its pool while its rank is still 1.
    piece.AddLV();
    EXPECT_TRUE(piece.IsFull());
    EXPECT_FALSE(InPool(&piece));
    piece.Advanced();
    EXPECT_EQ(changes.calls.size(), 2u);
}

TEST_F(EquipModelTest, LoadingClampsRankAndCards) {
    UseSmallTable();
    auto& weapons = EquipSave().EquipItems[EquipType::武器];
    weapons[0] = {};
    // A piece saved as full is loaded one card short, 34 instead of 35, which puts it back into
    // its pool.
    weapons[0].Rank = 3;
    weapons[0].Lv = 35;  // full when saved
    // A rank beyond the table is lowered to the number of rows and logged, as it would otherwise
    // index past the thresholds.
    weapons[1].Rank = 12;
    weapons[1].Lv = 4;
    weapons[2].Rank = 1;
    weapons[2].Lv = -6;
    Build();
    EquipItemModel& full = *Equip().GetItem(101);
    EXPECT_EQ(full.LV(), 34);
    EXPECT_EQ(full.Rank(), 3);
    EXPECT_TRUE(InPool(&full));
    const int rows = Equip().GetItem(102)->Rows();
    EXPECT_EQ(weapons[1].Rank, rows);
    EXPECT_EQ(weapons[2].Lv, 0);
    EXPECT_TRUE(LogContains("saved rank 12"));
}

TEST_F(EquipModelTest, EffectsUnlockAtTheirRanks) {
    Build();
    EquipItemModel& piece = *Equip().GetItem(102);  // EffectLv 1,3,5,7; effects 5..8
    const auto& effects = DataContral::ExcleData().m_EffectInfo;
    const EffectInfo& second = *std::ranges::find(effects, 6, &EffectInfo::ID);
    // AttributeLv and AttributeInfo count effects from 0, while IsUnlockAttribute and
    // TryGetAttributeValue count from 1. Index 1 here and number 2 below are therefore the same
    // effect, unlocked at rank 3.
    EXPECT_EQ(piece.AttributeLv(1), 3);
    EXPECT_EQ(piece.AttributeInfo(1), second.Info);
    piece.Info->Rank = 2;
    EXPECT_TRUE(piece.IsUnlockAttribute(1));
    EXPECT_FALSE(piece.IsUnlockAttribute(2));
    // A locked effect yields 0, so callers can add the value without asking for the unlock first.
    EXPECT_EQ(piece.TryGetAttributeValue(2, 0), 0.0f);
    piece.Info->Rank = 3;
    EXPECT_EQ(piece.TryGetAttributeValue(2, 0), second.Value);
    // The second argument picks between the two values of the effect.
    EXPECT_EQ(piece.TryGetAttributeValue(2, 1), second.Value2);
    // The piece has four effects, so number 5 is refused and logged.
    EXPECT_FALSE(piece.IsUnlockAttribute(5));
    EXPECT_TRUE(LogContains("no effect 5"));
    EXPECT_EQ(piece.Icon(), "Icon/Equip/Equip_102");
    EXPECT_EQ(piece.TypeIcon(), DataContral::Config.EquipTypeIcons[0]);
}

TEST_F(EquipModelTest, ANewSaveHasEveryPieceUnownedAndPooled) {
    Build();
    // Four slots with three pieces each make 12, and the three pools of four below add up to the
    // same number.
    EXPECT_EQ(Equip().EquipDictionary.size(), 12u);
    for (const auto& [slot, pieces] : Equip().EquipItems) {
        ASSERT_EQ(pieces.size(), 3u);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            EXPECT_EQ(pieces[i]->Index, static_cast<int>(i));
            EXPECT_EQ(pieces[i]->EquipType, slot);
            EXPECT_EQ(pieces[i]->Rank(), 0);
            EXPECT_EQ(pieces[i]->LV(), 0);
        }
        EXPECT_EQ(Equip().CurrentItem(slot), nullptr);
    }
    for (int grade = 0; grade < 3; ++grade) {
        for (EquipItemModel* piece : Equip().ItemPool[grade]) EXPECT_EQ(static_cast<int>(piece->Grade()), grade);
        EXPECT_EQ(Equip().ItemPool[grade].size(), 4u);
    }
    // The order inside the pool matters, since the very first pick of a new save takes the front
    // piece of pool 0.
    EXPECT_EQ(Equip().ItemPool[0].front()->ID(), 101);
}

TEST_F(EquipModelTest, SetDrawsStartWithTheFirstPieceAndKeepCountsInTheirBands) {
    Build();
    auto& over = Record(Events::OnEquipSleepOver);
    // A partly elapsed timer, so that the reset by the refresh is visible.
    EquipSave().SleepTime = 40;
    Equip().RefreshEquipCards();
    EXPECT_EQ(EquipSave().SleepTime, 0);
    EXPECT_EQ(over.calls.size(), 1u);
    ASSERT_EQ(Equip().CurrentSelectEquip().size(), 3u);
    // This holds while no piece has been drawn before. Later sets start at random.
    EXPECT_EQ(Equip().CurrentSelectEquip()[0]->ID(), 101);
    EXPECT_GE(EquipSave().GainTime, 3);

    std::map<int, int> bands;
    for (int set = 0; set < 400; ++set) {
        Equip().GetSomeShard(3);
        const auto& picked = Equip().CurrentSelectEquip();
        ASSERT_EQ(picked.size(), 3u);
        // Comparing the size of a set of pointers proves that no piece appears twice in one draw.
        EXPECT_EQ(std::set<EquipItemModel*>(picked.begin(), picked.end()).size(), 3u);
        for (std::size_t i = 0; i < picked.size(); ++i) {
            const int count = Equip().CurrentCardNum()[i];
            ASSERT_TRUE(count >= 6 && count <= 20) << count;
            // Counts 6 to 10 fall into band 0, 11 to 15 into band 1 and 16 to 20 into band 2. With
            // 1200 cards the weights predict about 706, 424 and 71, far enough apart for plain
            // comparisons to hold in a random test.
            bands[(count - 6) / 5]++;
            EXPECT_EQ(EquipSave().CurrentSelectEquip[i], picked[i]->ID());
            EXPECT_EQ(EquipSave().CurrentCardNum[i], count);
        }
    }
    // 500 : 300 : 50
    EXPECT_GT(bands[0], bands[1]);
    EXPECT_GT(bands[1], bands[2]);
    EXPECT_GT(bands[2], 0);
}

TEST_F(EquipModelTest, ShortPoolsGiveShortSetsAndEmptyGradesAreNeverDrawn) {
    Build();
    // A count above 0 turns off the fixed first pick, so these draws are purely random.
    EquipSave().GainTime = 1;
    // The loop runs over a copy because RemoveItemByPool changes the pool it would otherwise be
    // walking through.
    for (EquipItemModel* piece : std::vector<EquipItemModel*>(Equip().ItemPool[0])) Equip().RemoveItemByPool(piece);
    for (int set = 0; set < 200; ++set) {
        Equip().GetSomeShard(3);
        for (EquipItemModel* piece : Equip().CurrentSelectEquip()) ASSERT_NE(static_cast<int>(piece->Grade()), 0);
    }
    // Two pieces left in all pools: a set of two.
    std::vector<EquipItemModel*> rest(Equip().ItemPool[1]);
    rest.insert(rest.end(), Equip().ItemPool[2].begin(), Equip().ItemPool[2].end());
    // The first two stay, which is fewer than the three asked for. The draw must stop there and
    // not repeat a piece or wait for a third.
    for (std::size_t i = 2; i < rest.size(); ++i) Equip().RemoveItemByPool(rest[i]);
    ASSERT_EQ(PoolSize(), 2);
    Equip().GetSomeShard(3);
    EXPECT_EQ(Equip().CurrentSelectEquip().size(), 2u);
    Equip().RemoveItemByPool(rest[0]);
    Equip().RemoveItemByPool(rest[1]);
    Equip().GetSomeShard(3);
    EXPECT_TRUE(Equip().CurrentSelectEquip().empty());
    // The save has to be emptied too, or the next start would restore the previous set.
    EXPECT_TRUE(EquipSave().CurrentSelectEquip.empty());
}

TEST_F(EquipModelTest, TheFirstPickFallsBackWhenPoolZeroIsEmpty) {
    Build();
    for (EquipItemModel* piece : std::vector<EquipItemModel*>(Equip().ItemPool[0])) Equip().RemoveItemByPool(piece);
    // GainTime is still 0, so this is the first pick, whose usual source has just been emptied.
    Equip().GetSomeShard(1);
    ASSERT_EQ(Equip().CurrentSelectEquip().size(), 1u);
    EXPECT_NE(static_cast<int>(Equip().CurrentSelectEquip()[0]->Grade()), 0);
}

TEST_F(EquipModelTest, TheTutorialShowsAFixedSet) {
    Build();
    FixedTutorial tutorial;
    ModelHooks::Tutorial = &tutorial;
    Equip().RefreshEquipCards();
    std::vector<int> ids;
    for (EquipItemModel* piece : Equip().CurrentSelectEquip()) ids.push_back(piece->ID());
    EXPECT_EQ(ids, (std::vector<int>{101, 102, 203}));
    EXPECT_EQ(Equip().CurrentCardNum(), (std::vector<int>{10, 11, 9}));
    EXPECT_EQ(EquipSave().CurrentSelectEquip, (std::vector<int>{101, 102, 203}));
    EXPECT_EQ(EquipSave().CurrentCardNum, (std::vector<int>{10, 11, 9}));
    // The fixed set must not use up the first pick, which the refresh after the tutorial still
    // relies on.
    EXPECT_EQ(EquipSave().GainTime, 0);  // no random pick was made
    tutorial.showing = false;
    Equip().RefreshEquipCards();
    EXPECT_GE(EquipSave().GainTime, 3);
}

TEST_F(EquipModelTest, OpeningACardZeroesItsCount) {
    Build();
    Equip().RefreshEquipCards();
    // The card is emptied but keeps its place, so the positions of the others do not shift.
    Equip().GetSelectEquipCards(1);
    EXPECT_EQ(Equip().CurrentCardNum()[1], 0);
    EXPECT_EQ(EquipSave().CurrentCardNum[1], 0);
    EXPECT_NE(Equip().CurrentCardNum()[0], 0);
    // Valid positions are 0 to 2. Position 3 is logged and not used as an index.
    Equip().GetSelectEquipCards(3);
    EXPECT_TRUE(LogContains("no card 3"));
}

TEST_F(EquipModelTest, ASavedSetIsRestoredEvenWhenItsListsDisagree) {
    // Both -1 and an unknown id become null entries and are not removed, which keeps pieces and
    // counts matched by position. Code that reads a restored set must expect nulls.
    EquipSave().CurrentSelectEquip = {203, -1, 999};
    EquipSave().CurrentCardNum = {7};
    Build();
    const auto& set = Equip().CurrentSelectEquip();
    ASSERT_EQ(set.size(), 3u);
    EXPECT_EQ(set[0]->ID(), 203);
    EXPECT_EQ(set[1], nullptr);
    EXPECT_EQ(set[2], nullptr);
    // The short list is filled up with zeros, and the repaired length goes into the save as well.
    EXPECT_EQ(Equip().CurrentCardNum(), (std::vector<int>{7, 0, 0}));
    EXPECT_EQ(EquipSave().CurrentCardNum.size(), 3u);
    EXPECT_TRUE(LogContains("unknown piece 999"));
}

TEST_F(EquipModelTest, WearingAndTakingOff) {
    Build();
    auto& changes = Record(Events::OnCurrentEquipChange);
    EquipItemModel& hat = *Equip().GetItem(202);
    Equip().SelectEquip(hat);
    // The save holds the position within the slot, not the id: 202 is the second hat, so the index
    // is 1.
    EXPECT_EQ(Equip().CurrentIndex(EquipType::帽子), 1);
    EXPECT_EQ(Equip().CurrentItem(EquipType::帽子), &hat);
    Equip().RemoveEquip(EquipType::帽子);
    EXPECT_EQ(Equip().CurrentItem(EquipType::帽子), nullptr);
    // Wearing and taking off raise one event each, with the slot as the argument.
    ASSERT_EQ(changes.calls.size(), 2u);
    EXPECT_EQ(std::get<EquipType>(changes.calls[0][0]), EquipType::帽子);
    // A worn position the slot does not have wears nothing.
    EquipSave().CurrentEquipIndex[EquipType::衣服] = 5;
    EXPECT_EQ(Equip().CurrentItem(EquipType::衣服), nullptr);
    EXPECT_TRUE(LogContains("wears piece 5 of 3"));
}

TEST_F(EquipModelTest, TheCardTimerCountsTicksAndTimeAway) {
    Build();
    EXPECT_EQ(Equip().RemainSleepTime(), 60);
    // A tick adds one second to the elapsed time in the save, which runs up towards 60.
    EvtDispatcher::Trigger(Events::OnTimeChange);
    EvtDispatcher::Trigger(Events::OnTimeChange);
    EXPECT_EQ(EquipSave().SleepTime, 2);
    struct Away {
        float seconds;
        int added;
    };
    // Time away is cut to whole seconds, so 12.9 adds 12 and 0.5 adds nothing. A negative span, as
    // from a clock set back, must not take time off.
    for (const Away& a : {Away{12.9f, 12}, Away{-300.0f, 0}, Away{0.5f, 0}}) {
        const int before = EquipSave().SleepTime;
        EvtDispatcher::Trigger(Events::OnOfflineBack, a.seconds);
        EXPECT_EQ(EquipSave().SleepTime - before, a.added) << a.seconds;
    }
    // The pause has to hold back ticks and time away alike.
    Equip().IsTimePause = true;
    EvtDispatcher::Trigger(Events::OnTimeChange);
    EvtDispatcher::Trigger(Events::OnOfflineBack, 100.0f);
    // 2 ticks plus 12 seconds away make 14, which leaves 46 of the 60.
    EXPECT_EQ(EquipSave().SleepTime, 14);
    EXPECT_EQ(Equip().RemainSleepTime(), 46);
    // SleepTime of the model is the full waiting time, unlike the field of the same name in the
    // save, which holds the elapsed part.
    EXPECT_EQ(Equip().SleepTime(), 60);
}

TEST_F(EquipModelTest, FreeUsesResetOnANewDay) {
    EquipSave().FreeUseNum = 4;
    Build();
    // 4 of the 10 daily uses were already spent.
    EXPECT_EQ(Equip().RemainFreeNum(), 6);  // same day: kept
    DropModels();
    // Covers a day change found at start-up. The event at the end covers one that happens while
    // the model is running.
    DataContral::Game->isNewDay = true;
    Build();
    EXPECT_EQ(EquipSave().FreeUseNum, 0);
    for (int i = 0; i < 10; ++i) EXPECT_TRUE(Equip().UseFreeNum());
    // The refused use must not be counted, or the remainder would fall below 0.
    EXPECT_FALSE(Equip().UseFreeNum());
    EXPECT_EQ(Equip().RemainFreeNum(), 0);
    EvtDispatcher::Trigger(Events::OnNewDay);
    EXPECT_EQ(Equip().RemainFreeNum(), Equip().FreeNum());
}

TEST_F(EquipModelTest, ADroppedModelHearsNothing) {
    Build();
    DropModels();
    EvtDispatcher::Trigger(Events::OnTimeChange);
    EvtDispatcher::Trigger(Events::OnOfflineBack, 50.0f);
    // Set after the drop, so that a reset by a leftover listener would turn the 3 into 0.
    EquipSave().FreeUseNum = 3;
    EvtDispatcher::Trigger(Events::OnNewDay);
    EXPECT_EQ(EquipSave().SleepTime, 0);
    EXPECT_EQ(EquipSave().FreeUseNum, 3);
}

}  // namespace
