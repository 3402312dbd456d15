/*
 * Gives the equipment tests their world, showcase and bridge, and the helpers to prepare and read
 * them. A test changes the model through the static helpers, opens the list with Open, and then
 * looks up widgets by path, tiles by piece id or the character's parts by slot. The static helpers
 * reach the current world and showcase through globals, so they hold only between SetUp and
 * TearDown.
 */
#pragma once
#include "GameScreensFixture.h"

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/WidgetLookup.h"
#include "model/EquipItemModel.h"
#include "model/EquipModel.h"
#include "model/WorldModel.h"
#include "present/ShowContral.h"
#include "sdk/SDKManager.h"
#include "ui/MainEquipItem.h"
#include "ui/ShowEquipItem.h"
#include "ui/screens/EquipInfoPanel.h"
#include "ui/screens/EquipPanel.h"

#include <string>
#include <vector>

// The equipment screens over their shipped layouts, a world over a fresh save with the shipped
// tables, the showcase rig with the character, and the analytics bridge.
class EquipPanelTest : public GameScreensTest {
public:
    void SetUp() override {
        GameScreensTest::SetUp();
        ShowContral::Create();
        SDKManager::Create();
    }
    // The showcase pointer stays set while the base tears down, so anything that runs there can
    // still reach it; clearing it afterwards keeps it out of the next test.
    void TearDown() override {
        GameScreensTest::TearDown();
        ShowContral::Inst = nullptr;
    }

    static EquipModel& Equip() { return *DataContral::Equip(); }
    static EquipItemModel& Piece(int id) { return *Equip().GetItem(id); }
    // Writes the amount straight into the save data, so set it before opening a screen that has to
    // show it.
    static void SetCoins(float coins) { DataContral::CurrentWorld()->Info->Currency[0] = coins; }
    static float Coins() { return DataContral::CurrentWorld()->GetCurrency(CurrencyType::Coin); }
    // Adds to the cards already held. The first card turns a locked piece into an owned one.
    static void GiveCards(int id, int n) {
        for (int i = 0; i < n; ++i) Piece(id).AddLV();
    }

    EquipPanel* Open() {
        EquipPanel* panel = ui->Add<EquipPanel>();
        EXPECT_NE(panel, nullptr);
        Frames(1);
        return panel;
    }
    static eng::Transform* Part(const BasePanel* panel, const std::string& path) {
        return eng::WidgetLookup::Find(*panel->transform(), path);
    }
    // A missing widget gives a text naming its path, so the failed comparison tells which lookup
    // went wrong.
    static std::string TextAt(const BasePanel* panel, const std::string& path) {
        const eng::Transform* t = Part(panel, path);
        const auto* text = t ? t->gameObject()->GetComponent<eng::Text>() : nullptr;
        return text ? text->text() : "<no text at " + path + ">";
    }
    // A part under a hidden parent counts as hidden, and so does a path that finds nothing.
    static bool Shown(const BasePanel* panel, const std::string& path) {
        const eng::Transform* t = Part(panel, path);
        return t && t->gameObject()->activeInHierarchy();
    }
    // The piece ids of the visible tiles under "Unlock" or "Lock", in child order.
    static std::vector<int> Tiles(const EquipPanel* panel, const eng::Transform* parent) {
        std::vector<int> ids;
        for (const eng::Transform* c : parent->children()) {
            const auto* tile = c->gameObject()->GetComponent<MainEquipItem>();
            // Looks at the tile's own flag, not at its parents, and passes over children that are
            // not tiles.
            if (tile && c->gameObject()->activeSelf()) ids.push_back(tile->Model->ID());
        }
        (void)panel;
        return ids;
    }
    static MainEquipItem* Tile(const EquipPanel* panel, int id) {
        for (const auto& tile : panel->EquipItems) {
            if (tile && tile->Model->ID() == id) return tile.get();
        }
        return nullptr;
    }
    // The positions of the active children of the character's part for slot.
    static std::vector<int> ShownChildren(::EquipType slot) {
        // The slot's enum value indexes the part names, so the two must keep the same order. A
        // part that is not found gives an empty list.
        const eng::Transform* part = ShowContral::Inst->ShowEquipTra->Find(EquipPanel::kSlotParts[static_cast<int>(slot)]);
        std::vector<int> on;
        for (int i = 0; part && i < part->childCount(); ++i) {
            if (part->GetChild(i)->gameObject()->activeSelf()) on.push_back(i);
        }
        return on;
    }
    // False also when the path finds no button.
    static bool Interactable(const BasePanel* panel, const std::string& path) {
        const eng::Transform* t = Part(panel, path);
        const auto* b = t ? t->gameObject()->GetComponent<eng::Button>() : nullptr;
        return b && b->interactable();
    }
};
