/*
 * Puts a card of the card-opening panel through CardItem::RefreshData and Hide and reads the
 * outcome back from its widgets. The first test feeds one piece at several card counts and ranks
 * and compares the labels and the progress bar. The second follows the icon's float from running,
 * to stopped by Hide, to reset by RefreshData.
 */
#include "ExtractCardsFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using CardItemTest = CardsTest;

TEST_F(CardItemTest, ACardShowsNewOrThePiecesProgressWithinItsRank) {
    ExtractCardsPanel* p = OpenCards();
    ASSERT_NE(p, nullptr);
    CardItem* card = p->CardItems[0].get();
    EquipItemModel* piece = Equip().GetItem(301);
    ASSERT_NE(piece, nullptr);
    const int first = piece->MaxList[1];                // cards of rank 1
    // MaxList holds running totals, so the size of rank 2 is the difference of two entries. A
    // piece with first + 2 cards has filled rank 1 and counts 2 towards rank 2.
    const int second = piece->MaxList[2] - piece->MaxList[1];
    struct Case {
        int cards;
        int rank;
        bool isNew;
        std::string scale;
        bool full;
    };
    const Case cases[] = {
        {0, 0, true, "", false},
        {1, 1, false, "1 / " + std::to_string(first), false},
        {first, 1, false, std::to_string(first) + " / " + std::to_string(first), true},
        {first + 2, 2, false, "2 / " + std::to_string(second), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cards);
        // Lv takes the total card count here, while the label at Progress/Lv shows the rank.
        piece->Info->Lv = c.cards;
        piece->Info->Rank = c.rank;
        card->RefreshData(piece, 7);
        EXPECT_EQ(TextOf(card, "CardNum"), "x 7");
        EXPECT_EQ(Shown(card, "New"), c.isNew);
        EXPECT_EQ(Shown(card, "Progress"), !c.isNew);
        if (c.isNew) continue;
        EXPECT_EQ(TextOf(card, "Progress/Lv"), std::to_string(c.rank));
        EXPECT_EQ(TextOf(card, "Progress/Scale"), c.scale);
        EXPECT_FLOAT_EQ(card->ProgressValueImg->fillAmount(), piece->Progress());
        EXPECT_EQ(Shown(card, "Progress/ProgressFull"), c.full);
    }
}

TEST_F(CardItemTest, AnOpenedCardGreysAndStopsFloatingUntilItShowsAPieceAgain) {
    ExtractCardsPanel* p = OpenCards();
    ASSERT_NE(p, nullptr);
    CardItem* card = p->CardItems[1].get();
    eng::Transform* icon = card->IconImg->transform();
    Run(2.0);
    EXPECT_GT(icon->localPosition().y, card->IconY);  // floating
    card->Hide(false);
    // Sampled after Hide, so the icon may stop at whatever height it had reached.
    const float held = icon->localPosition().y;
    Run(0.5);
    EXPECT_FLOAT_EQ(icon->localPosition().y, held);
    EXPECT_TRUE(Shown(card, "Check"));
    EXPECT_LT(card->IconImg->color().r, 0.5f);
    // RefreshData has to undo what Hide did: check mark, tint and icon height.
    card->RefreshData(card->Model, 5);
    EXPECT_FALSE(Shown(card, "Check"));
    EXPECT_FLOAT_EQ(icon->localPosition().y, card->IconY);
    EXPECT_EQ(card->IconImg->color(), eng::Color(1.0f));
    // Without a piece the slot hides.
    card->RefreshData(nullptr, 0);
    EXPECT_FALSE(card->gameObject()->activeSelf());
}

}  // namespace
