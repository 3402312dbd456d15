/*
 * Checks the equipment list: its tiles sorted under the owned and locked headings, the four worn
 * slots, and the character dressed in the showcase. Most changes are made on the model while the
 * panel is open, and the tiles, slots and character are then read back to see that all three
 * followed. The expected child numbers come from the character's parts: a type's pieces at
 * positions 0, 1 and 2 are children 2, 1 and 0, and child 3 shows when nothing is worn.
 */
#include "EquipPanelFixture.h"

namespace {

const std::string kEquipUnlock = "Root/Scroll View/Viewport/Content/Unlock";
const std::string kEquipLock = "Root/Scroll View/Viewport/Content/Lock";
const std::string kEquipTitle = "Root/Scroll View/Viewport/Content/Title";

TEST_F(EquipPanelTest, ANewSaveShowsEveryPieceLockedAndNothingWorn) {
    EquipPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Tiles(panel, Part(panel, kEquipUnlock)).empty());
    // Four slots with three pieces each, 101 to 103 up to 401 to 403.
    ASSERT_EQ(Tiles(panel, Part(panel, kEquipLock)).size(), 12u);
    EXPECT_TRUE(Shown(panel, kEquipTitle));
    for (const auto& tile : panel->EquipItems) {
        EXPECT_FALSE(tile->gameObject()->GetComponent<eng::Button>()->interactable()) << tile->Model->ID();
        EXPECT_TRUE(tile->LockTra->gameObject()->activeSelf());
        EXPECT_FALSE(tile->ShowTra->gameObject()->activeSelf());
        EXPECT_FALSE(tile->EquipTra->gameObject()->activeSelf());
    }
    ASSERT_EQ(panel->ShowEquipItems.size(), 4u);
    for (const auto& slot : panel->ShowEquipItems) {
        EXPECT_EQ(slot->Model, nullptr);
        EXPECT_FALSE(slot->ShowInfoTra->gameObject()->activeSelf());
        EXPECT_FALSE(slot->gameObject()->GetComponent<eng::Button>()->interactable());
    }
    for (int s = 0; s < 4; ++s) EXPECT_EQ(ShownChildren(static_cast<::EquipType>(s)), std::vector<int>{3}) << "slot " << s;
    EXPECT_TRUE(ShowContral::Inst->IsShowingEquip());
}

// Owned pieces lead, legendary ones first and rare ones last, table order within a grade.
TEST_F(EquipPanelTest, TilesAreSortedByGradeUnderUnlockAndLock) {
    // The last digit of these ids follows the grade: 3 is legendary, 1 is rare. The five owned
    // pieces therefore come out as 103, 203, then 102, then 101, 201, and the other seven repeat
    // the pattern under the locked heading.
    for (int id : {101, 102, 103, 201, 203}) GiveCards(id, 1);
    EquipPanel* panel = Open();
    EXPECT_EQ(Tiles(panel, Part(panel, kEquipUnlock)), (std::vector<int>{103, 203, 102, 101, 201}));
    EXPECT_EQ(Tiles(panel, Part(panel, kEquipLock)), (std::vector<int>{303, 403, 202, 302, 402, 301, 401}));
    MainEquipItem* owned = Tile(panel, 102);
    EXPECT_TRUE(owned->gameObject()->GetComponent<eng::Button>()->interactable());
    EXPECT_EQ(owned->LvTmp->text(), "LV.1");
    // One card held of the 8 that rank 1 asks for, so the mark of a full bar stays hidden.
    EXPECT_EQ(owned->ScaleTmp->text(), "1 / 8");
    EXPECT_FALSE(owned->ProgressFullImg->gameObject()->activeSelf());
    // Tiles in a row do not overlap, and the locked heading sits between the two lists.
    const auto* a = static_cast<eng::RectTransform*>(Tile(panel, 103)->transform());
    const auto* b = static_cast<eng::RectTransform*>(Tile(panel, 203)->transform());
    // 103 and 203 are the first two tiles of the sorted list and so neighbours; their distance
    // must be at least one tile's width.
    EXPECT_GE(b->anchoredPosition().x - a->anchoredPosition().x, a->sizeDelta().x);
    const auto* unlock = static_cast<eng::RectTransform*>(Part(panel, kEquipUnlock));
    const auto* title = static_cast<eng::RectTransform*>(Part(panel, kEquipTitle));
    const auto* lock = static_cast<eng::RectTransform*>(Part(panel, kEquipLock));
    // Y grows upwards, so a block's lower edge is its y less its height, and the block below has
    // to start there or lower.
    EXPECT_LE(title->anchoredPosition().y, unlock->anchoredPosition().y - unlock->sizeDelta().y);
    EXPECT_LE(lock->anchoredPosition().y, title->anchoredPosition().y - title->sizeDelta().y);
}

TEST_F(EquipPanelTest, WearingAPieceDressesTheCharacterAndMovesTheMark) {
    for (int id : {101, 102, 201}) GiveCards(id, 1);
    EquipPanel* panel = Open();
    ShowEquipItem* weapon = panel->ShowEquipItems[0].get();

    // No frame is run between the model call and the checks, so the open panel has to redraw
    // within the call itself.
    Equip().SelectEquip(Piece(101));
    EXPECT_EQ(ShownChildren(EquipType::武器), std::vector<int>{2});
    EXPECT_TRUE(Tile(panel, 101)->EquipTra->gameObject()->activeSelf());
    EXPECT_EQ(weapon->Model, &Piece(101));
    EXPECT_TRUE(weapon->ShowInfoTra->gameObject()->activeSelf());
    EXPECT_EQ(weapon->LvTmp->text(), "Lv.1");
    EXPECT_TRUE(weapon->gameObject()->GetComponent<eng::Button>()->interactable());
    EXPECT_EQ(ShownChildren(EquipType::帽子), std::vector<int>{3}) << "other slots stay as they were";

    // Wearing a second piece of the same type replaces the first without a RemoveEquip; the old
    // tile has to lose its mark.
    Equip().SelectEquip(Piece(102));
    EXPECT_EQ(ShownChildren(EquipType::武器), std::vector<int>{1});
    EXPECT_FALSE(Tile(panel, 101)->EquipTra->gameObject()->activeSelf());
    EXPECT_TRUE(Tile(panel, 102)->EquipTra->gameObject()->activeSelf());
    EXPECT_EQ(weapon->Model, &Piece(102));

    Equip().RemoveEquip(EquipType::武器);
    EXPECT_EQ(ShownChildren(EquipType::武器), std::vector<int>{3});
    EXPECT_EQ(weapon->Model, nullptr);
    EXPECT_FALSE(weapon->ShowInfoTra->gameObject()->activeSelf());
    EXPECT_FALSE(Tile(panel, 102)->EquipTra->gameObject()->activeSelf());
}

TEST_F(EquipPanelTest, OpeningDressesWhatTheSaveWearsAndClosingStopsListening) {
    GiveCards(203, 1);
    // Worn before the panel exists, so there is no change left to hear: opening has to read the
    // state itself. 203 is at position 2, which is child 0.
    Equip().SelectEquip(Piece(203));
    EquipPanel* panel = Open();
    EXPECT_EQ(ShownChildren(EquipType::帽子), std::vector<int>{0});
    EXPECT_EQ(panel->ShowEquipItems[1]->Model, &Piece(203));

    panel->CloseBtnCB();
    Frames(1);
    EXPECT_EQ(ui->Get<EquipPanel>(), nullptr);
    EXPECT_FALSE(ShowContral::Inst->IsShowingEquip()) << "the rig stops drawing the character";
    Equip().RemoveEquip(EquipType::帽子);  // nobody listens any more: no crash, nothing dressed
    // The model has taken the hat off, yet child 0 is still on. A panel still listening would have
    // switched to child 3.
    EXPECT_EQ(ShownChildren(EquipType::帽子), std::vector<int>{0});
}

TEST_F(EquipPanelTest, TappingAnOwnedTileOrTheWornSlotOpensTheDetailOfThatPiece) {
    GiveCards(102, 1);
    Equip().SelectEquip(Piece(102));
    EquipPanel* panel = Open();
    // 101 has no cards, so its tile is locked although it is visible.
    Click(Tile(panel, 101));
    Frames(1);
    EXPECT_EQ(ui->Get<EquipInfoPanel>(), nullptr) << "a locked tile takes no tap";

    Click(Tile(panel, 102));
    Frames(1);
    EquipInfoPanel* info = ui->Get<EquipInfoPanel>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Model, &Piece(102));
    info->CloseBtnCB();
    // Waits until the first detail is gone, so the one found after the next tap is a new one.
    Frames(40);

    Click(panel->ShowEquipItems[0].get());
    Frames(1);
    info = ui->Get<EquipInfoPanel>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Model, &Piece(102));
}

}  // namespace
