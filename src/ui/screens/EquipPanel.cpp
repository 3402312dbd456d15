/*
 * Builds the equipment screen: the character drawn by the ShowContral rig, the widgets of the worn
 * slots, and a scroll list split into unlocked and locked pieces. Init finds the parts, starts the
 * rig and dresses the character, then BuildTiles makes a tile per piece and LayoutContent places
 * them. From then on OnCurrentEquipChange events re-dress the slot they name through SwitchSkin.
 * Close takes the listener off and hides the rig if it is still showing equipment.
 */
#include "ui/screens/EquipPanel.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RawImage.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/WidgetLookup.h"
#include "model/DataContral.h"
#include "model/EquipItemModel.h"
#include "model/EquipModel.h"
#include "present/ShowContral.h"
#include "ui/MainEquipItem.h"
#include "ui/ShowEquipItem.h"
#include "ui/UIRoot.h"
#include "ui/screens/ScreenTemplates.h"

#include <algorithm>

namespace {
constexpr std::string_view kEquipContent = "Root/Scroll View/Viewport/Content";
}  // namespace

void EquipPanel::FindParts() {
    const eng::Transform& t = *transform();
    RootTra = eng::WidgetLookup::Find<eng::RectTransform>(t, "Root");
    ShowEquipItemBtn = eng::WidgetLookup::Find(t, "Root/ShowList/ShowEquipItem");
    ShowListTra = eng::WidgetLookup::Find<eng::RectTransform>(t, "Root/ShowList");
    MenuImg = eng::WidgetLookup::Find<eng::Image>(t, "Root/Menu");
    AttributeUITra = eng::WidgetLookup::Find<eng::RectTransform>(t, "Root/Info/AttributeUI");
    InfoTra = eng::WidgetLookup::Find<eng::RectTransform>(t, "Root/Info");
    ViewportImg = eng::WidgetLookup::Find<eng::Image>(t, "Root/Scroll View/Viewport");
    const std::string content(kEquipContent);
    ContentTra = eng::WidgetLookup::Find<eng::RectTransform>(t, content);
    MainEquipItemBtn = eng::WidgetLookup::Find<eng::RectTransform>(t, content + "/Unlock/MainEquipItem");
    UnlockTra = eng::WidgetLookup::Find<eng::RectTransform>(t, content + "/Unlock");
    TitleTra = eng::WidgetLookup::Find<eng::RectTransform>(t, content + "/Title");
    LockTra = eng::WidgetLookup::Find<eng::RectTransform>(t, content + "/Lock");
    Text_TitleTmp = eng::WidgetLookup::Find<eng::Text>(t, content + "/Title/Text_Title");
    PlayerImg = eng::WidgetLookup::Find<eng::RawImage>(t, "Root/Player");
}

void EquipPanel::Init() {
    BottomPanel::Init();
    Model = DataContral::Equip();
    FindParts();
    // This return comes before the listener is added, so listening_ stays false and Close has none
    // to remove.
    if (!Model) {
        eng::Log::Error("EquipPanel: no equipment model; the screen stays empty");
        return;
    }

    if (ShowContral* rig = ShowContral::Inst) {
        // Needed before the SwitchSkin calls below, which return early without a character.
        PlayerTra = rig->ShowEquipTra;
        rig->ShowEquip();
        if (PlayerImg) PlayerImg->set_renderTexture(rig->ShowTexture());
    } else {
        eng::Log::Warning("EquipPanel: no showcase rig; the character is not drawn");
    }
    // Events report changes only, so what is already worn has to be put on once here.
    for (int slot = 0; slot < 4; ++slot) SwitchSkin(static_cast<::EquipType>(slot));
    EvtDispatcher::AddListener(Events::OnCurrentEquipChange, EvtListener(this, &EquipPanel::OnCurrentEquipChange));
    listening_ = true;

    ShowEquipItems.clear();
    if (ShowListTra) {
        // Child i serves slot i. Children beyond the fourth are ignored.
        for (int i = 0; i < ShowListTra->childCount() && i < 4; ++i) {
            eng::GameObject& node = *ShowListTra->GetChild(i)->gameObject();
            ShowEquipItem* slot = ScreenTemplates::Widget<ShowEquipItem>(node);
            slot->Init(static_cast<::EquipType>(i));
            ShowEquipItems.emplace_back(slot);
        }
    }
    BuildTiles();
}

void EquipPanel::BuildTiles() {
    EquipItems.clear();
    if (!MainEquipItemBtn || !UnlockTra || !LockTra) return;
    eng::GameObject* tileTemplate = MainEquipItemBtn->gameObject();
    // The template sits inside the unlocked block itself. Hidden, it is skipped by LayoutTiles and
    // takes no place in the grid.
    tileTemplate->SetActive(false);
    for (auto& [slot, pieces] : Model->EquipItems) {
        for (const auto& piece : pieces) {
            // Level 0 puts a piece in the locked block, level 1 or more in the unlocked one.
            eng::RectTransform* parent = piece->LV() > 0 ? UnlockTra.get() : LockTra.get();
            eng::GameObject* copy = eng::GameObject::Instantiate(tileTemplate, parent);
            copy->SetActive(true);
            // Sibling order is the order in which LayoutTiles places the tiles. Each legendary
            // piece moves ahead of the earlier ones, so A followed by B ends up as B, A.
            eng::Transform* t = copy->transform();
            t->set_localScale(glm::vec3(1.0f));
            // Legendary pieces lead, rare ones close the list; epic ones stay in table order.
            if (piece->Grade() == EquipGradeType::传说) t->SetAsFirstSibling();
            if (piece->Grade() == EquipGradeType::稀有) t->SetAsLastSibling();
            MainEquipItem* tile = ScreenTemplates::Widget<MainEquipItem>(*copy);
            tile->Init(piece.get());
            EquipItems.emplace_back(tile);
        }
    }
    // Runs once all tiles exist, because the blocks' heights depend on how many they hold.
    LayoutContent();
}

// Sets the active children out in centred rows from the top and fits the parent's height to them.
// The height uses the size of the last tile placed, so the tiles are taken to be equally large.
void EquipPanel::LayoutTiles(eng::RectTransform& parent) {
    int placed = 0;
    glm::vec2 size(0.0f);
    for (eng::Transform* child : parent.children()) {
        auto* tile = dynamic_cast<eng::RectTransform*>(child);
        if (!tile || !tile->gameObject()->activeSelf()) continue;
        size = tile->sizeDelta();
        const int row = placed / kTilesPerRow, col = placed % kTilesPerRow;
        // Columns are centred on the parent's middle. With three to a row they would lie at -1, 0
        // and +1 steps, a step being the tile's width plus the gap.
        const float x = (static_cast<float>(col) - (kTilesPerRow - 1) / 2.0f) * (size.x + kTileGap);
        // With anchors and pivot at the top centre, positions are measured from the parent's top
        // middle, so lower rows get a negative y.
        tile->set_anchorMin({0.5f, 1.0f});
        tile->set_anchorMax({0.5f, 1.0f});
        tile->set_pivot({0.5f, 1.0f});
        tile->set_anchoredPosition({x, -static_cast<float>(row) * (size.y + kTileGap)});
        ++placed;
    }
    // Division rounded up: with three to a row, 7 tiles give (7 + 2) / 3 = 3 rows. The height then
    // drops the gap below the last row, and an empty block gets 0, which LayoutContent reads as
    // holding no pieces.
    const int rows = (placed + kTilesPerRow - 1) / kTilesPerRow;
    const float height = rows == 0 ? 0.0f : static_cast<float>(rows) * (size.y + kTileGap) - kTileGap;
    parent.set_sizeDelta({parent.sizeDelta().x, height});
}

void EquipPanel::LayoutContent() {
    // Both blocks can be dereferenced because BuildTiles returns earlier when either is absent.
    LayoutTiles(*UnlockTra);
    LayoutTiles(*LockTra);
    // The locked pieces' heading only while there are locked pieces.
    const bool anyLocked = LockTra->sizeDelta().y > 0.0f;
    // Has to precede the stacking, which passes over inactive parts, so a hidden heading leaves no
    // hole.
    if (TitleTra) TitleTra->gameObject()->SetActive(anyLocked);
    // The running y goes down from the top. With a gap of 10 and an unlocked block 300 high, that
    // block lies at -10 and the next part at -320; the final value, negated, is the content
    // height.
    float y = -kTileGap;
    auto stack = [&y](eng::RectTransform* part) {
        if (!part || !part->gameObject()->activeSelf()) return;
        part->set_anchoredPosition({part->anchoredPosition().x, y});
        y -= part->sizeDelta().y + kTileGap;
    };
    stack(UnlockTra.get());
    stack(TitleTra.get());
    stack(LockTra.get());
    if (ContentTra) ContentTra->set_sizeDelta({ContentTra->sizeDelta().x, -y});
}

void EquipPanel::SwitchSkin(::EquipType type) {
    const int slot = static_cast<int>(type);
    if (!PlayerTra || !Model || slot < 0 || slot >= 4) return;
    eng::Transform* part = PlayerTra->Find(kSlotParts[slot]);
    if (!part) {
        eng::Log::Error("EquipPanel: the character has no {}", kSlotParts[slot]);
        return;
    }
    // Children run from piece 2 down to piece 0, then the empty one; a worn index the slot does
    // not hold shows nothing worn.
    const int worn = Model->CurrentIndex(type);
    const int empty = part->childCount() - 1;
    // The order is reversed: worn 0 shows child 2 and worn 2 shows child 0. Any other index shows
    // the last child, the empty one.
    const int child = worn >= 0 && worn <= 2 ? 2 - worn : empty;
    for (int i = 0; i < part->childCount(); ++i) part->GetChild(i)->gameObject()->SetActive(i == child);
}

void EquipPanel::OnCurrentEquipChange(EvtArgs args) {
    // An event that yields no slot changes nothing.
    if (const std::optional<::EquipType> slot = MainEquipItem::SlotArg(args)) SwitchSkin(*slot);
}

void EquipPanel::CloseBtnCB() {
    if (UIRoot::Inst) UIRoot::Inst->Close<EquipPanel>(true);
}

void EquipPanel::Close() {
    if (listening_) {
        // Built from the same object and method as in Init, so that it matches the listener added
        // there.
        EvtDispatcher::RemoveListener(Events::OnCurrentEquipChange, EvtListener(this, &EquipPanel::OnCurrentEquipChange));
        listening_ = false;
    }
    // The rig stops drawing the character once its screen is gone.
    if (ShowContral* rig = ShowContral::Inst; rig && rig->IsShowingEquip()) rig->HideAll();
    BottomPanel::Close();
}
