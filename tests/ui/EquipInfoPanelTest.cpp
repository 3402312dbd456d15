/*
 * Opens the detail of one equipment piece and checks it against the model: when an advance is
 * allowed, what it pays and refreshes, which effects count, and how wearing and taking off work.
 * The tests set cards, rank and coins on the model before ShowInfo opens the screen, then read the
 * widgets back by path. Some tests also keep the equipment list open underneath, to see its tiles
 * and slots follow the same change.
 */
#include "EquipPanelFixture.h"

#include "engine/Image.h"

namespace {

class EquipInfoPanelTest : public EquipPanelTest {
public:
    EquipInfoPanel* ShowInfo(int id) {
        EquipInfoPanel* info = ui->Add<EquipInfoPanel>();
        EXPECT_NE(info, nullptr);
        info->ShowItem(&Piece(id));
        Frames(1);
        return info;
    }
    // Path must lead to a Text: unlike TextAt, there is no fallback value for a missing widget.
    static eng::Color TextColor(const BasePanel* panel, const std::string& path) {
        return Part(panel, path)->gameObject()->GetComponent<eng::Text>()->color();
    }
};

// Piece 101 needs 10 cards for rank 1 and 200 coins to advance from it.
TEST_F(EquipInfoPanelTest, TheAdvanceNeedsTheRanksCardsAndTheCoins) {
    struct Case {
        int cards;
        float coins;
        bool enabled;
        eng::Color cardColour, coinColour;
    };
    // One card short, one coin short, then exactly enough. 10 cards and 200 coins must pass, so
    // both limits are inclusive, and each shortage colours its own number alone.
    const Case cases[] = {
        {9, 5000, false, EquipInfoPanel::kBad, EquipInfoPanel::kGood},
        {10, 199, false, EquipInfoPanel::kGood, EquipInfoPanel::kBad},
        {10, 200, true, EquipInfoPanel::kGood, EquipInfoPanel::kGood},
    };
    for (const Case& c : cases) {
        // The cases share one piece and GiveCards adds to what it holds: without this reset the
        // second case would show 19 cards (9 + 10) instead of 10.
        Piece(101).Info->Lv = 0;
        Piece(101).Info->Rank = 0;
        GiveCards(101, c.cards);
        SetCoins(c.coins);
        EquipInfoPanel* info = ShowInfo(101);
        SCOPED_TRACE(c.cards);
        EXPECT_EQ(Interactable(info, "Root/Bottom/LevelUp"), c.enabled);
        EXPECT_EQ(TextAt(info, "Root/Bottom/CardScale"), std::to_string(c.cards) + " / 10");
        EXPECT_EQ(TextColor(info, "Root/Bottom/CardScale"), c.cardColour);
        EXPECT_EQ(TextAt(info, "Root/Bottom/CoinConsume"), "200");
        EXPECT_EQ(TextColor(info, "Root/Bottom/CoinConsume"), c.coinColour);
        info->LevelUpBtnCB();  // a tap that got through anyway advances only when allowed
        EXPECT_EQ(Piece(101).Rank(), c.enabled ? 2 : 1);
        EXPECT_FLOAT_EQ(Coins(), c.enabled ? 0.0f : c.coins);
        info->CloseBtnCB();
        // Gives the closing time to finish before the next case adds the screen again.
        Frames(40);
    }
}

TEST_F(EquipInfoPanelTest, AnAdvancePaysRefreshesEverythingAndSendsTheRank) {
    GiveCards(101, 10);
    // 450 coins pay for one advance and leave 250. The 10 cards are spent too and the next rank
    // asks for 20, so the button goes off again after a single tap.
    SetCoins(450);
    EquipPanel* panel = Open();
    EquipInfoPanel* info = ShowInfo(101);
    EXPECT_EQ(TextAt(info, "Root/Top/Info2/LevelScale"), "1/9");
    Click(info->LevelUpBtn.get());
    Frames(1);
    EXPECT_EQ(Piece(101).Rank(), 2);
    EXPECT_FLOAT_EQ(Coins(), 250.0f);
    EXPECT_EQ(ui->Get<EquipInfoPanel>(), info) << "the detail stays open after an advance";
    EXPECT_EQ(TextAt(info, "Root/Top/Info2/LevelScale"), "2/9");
    EXPECT_EQ(TextAt(info, "Root/Bottom/CardScale"), "0 / 20");
    EXPECT_FALSE(Interactable(info, "Root/Bottom/LevelUp"));
    EXPECT_EQ(Tile(panel, 101)->LvTmp->text(), "LV.2") << "the tile follows the rank";
    EXPECT_EQ(info->MainEquipItemCom->LvTmp->text(), "LV.2");
    // Asserted, not expected, because the next line reads the last recorded event.
    ASSERT_EQ(Sent("upgrade"), 1);
    const AnalyticsEvent& e = SDKManager::Inst->Analytics().Recent().back();
    EXPECT_EQ(e.params, (EventParams{{"number4", "2"}, {"id", "101"}}));
}

TEST_F(EquipInfoPanelTest, EffectsShowLockedOrUnlockedAndOnlyUnlockedOnesAddToTheValue) {
    // Effects of 101 unlock at ranks 1, 3, 5, 7; effect 2 and 4 add 2% and 4% to the value.
    GiveCards(101, 1);
    // Set directly, so rank 3 needs no further cards or coins; the single card given above makes
    // the piece an owned one.
    Piece(101).Info->Rank = 3;
    EquipInfoPanel* info = ShowInfo(101);
    const float base = Piece(101).GetBaseValue(2);
    EXPECT_EQ(TextAt(info, "Root/Top/Info1/Damage"), EquipInfoPanel::DamageText(Piece(101)));
    // At rank 3 effect 2 is open and effect 4 is not, so the value is the base plus 0.02 and not
    // plus 0.06. The tolerance is just over half a unit of the second decimal, which leaves room
    // for rounding in the text.
    EXPECT_NEAR(std::stof(TextAt(info, "Root/Top/Info1/Damage").substr(1)), (base + 0.02f) * 100.0f, 0.006f);
    ASSERT_EQ(info->EffectItems.size(), 4u);
    const bool unlocked[] = {true, true, false, false};
    for (std::size_t i = 0; i < 4; ++i) {
        const EquipInfoPanel::EffectRow& row = info->EffectItems[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(row.lock->gameObject()->activeSelf(), !unlocked[i]);
        EXPECT_EQ(row.unlock->gameObject()->activeSelf(), unlocked[i]);
        EXPECT_EQ(row.info->color(), unlocked[i] ? EquipInfoPanel::kInfoOn : EquipInfoPanel::kGrey);
        EXPECT_EQ(row.back->color(), unlocked[i] ? EquipInfoPanel::kRowOn : EquipInfoPanel::kRowOff);
        EXPECT_EQ(row.lv->text(), "等级" + std::to_string(Piece(101).AttributeLv(static_cast<int>(i))));
        EXPECT_EQ(row.info->text(), Piece(101).AttributeInfo(static_cast<int>(i)));
    }
    EXPECT_EQ(TextAt(info, "Root/Top/Name"), "木剑");
    EXPECT_EQ(TextAt(info, "Root/Top/Grade"), "稀有");
    EXPECT_TRUE(Shown(info, "Root/Top/Info1/IconList/0"));
    EXPECT_FALSE(Shown(info, "Root/Top/Info1/IconList/1"));
}

TEST_F(EquipInfoPanelTest, WearAndTakeOffSwitchTheSlotAndClose) {
    GiveCards(202, 1);
    EquipPanel* panel = Open();
    EquipInfoPanel* info = ShowInfo(202);
    EXPECT_EQ(TextAt(info, "Root/Bottom/Equip/EquipInfo"), "穿戴");
    Click(info->EquipBtn.get());
    Frames(40);
    // Positions within a type count from 0, so 202, the second hat, is 1. The character's part
    // holds its models in reverse, and position 1 is child 2 - 1 = 1.
    EXPECT_EQ(Equip().CurrentIndex(EquipType::帽子), 1);
    EXPECT_EQ(ui->Get<EquipInfoPanel>(), nullptr);
    EXPECT_EQ(ShownChildren(EquipType::帽子), std::vector<int>{1});

    info = ShowInfo(202);
    EXPECT_EQ(TextAt(info, "Root/Bottom/Equip/EquipInfo"), "卸下");
    Click(info->EquipBtn.get());
    Frames(40);
    // -1 stands for an empty slot, and the part then shows child 3, the one used when nothing is
    // worn.
    EXPECT_EQ(Equip().CurrentIndex(EquipType::帽子), -1);
    EXPECT_EQ(ShownChildren(EquipType::帽子), std::vector<int>{3});
    EXPECT_EQ(panel->ShowEquipItems[1]->Model, nullptr);
}

}  // namespace
