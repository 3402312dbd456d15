/*
 * Builds the grid of skin tiles and keeps one choice in step across the stored model, the tiles,
 * the texts, the preview and the player. Init maps the attribute lines before it builds the list,
 * because BuildList already calls Select for the skin being worn and Select fills those lines.
 * Later choices come back from the tiles through a callback into the same Select.
 */
#include "ui/screens/SkinPanel.h"

#include "config/SkinData.h"
#include "core/GameExtension.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RawImage.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/WidgetLookup.h"
#include "game/BaseGameControl.h"
#include "game/BasePlayer.h"
#include "model/DataContral.h"
#include "model/SkinItemModel.h"
#include "model/SkinModel.h"
#include "present/ShowContral.h"
#include "ui/BaseAttributeItem.h"
#include "ui/SkinItem.h"
#include "ui/UIRoot.h"
#include "ui/screens/ScreenTemplates.h"

#include <algorithm>
#include <cstddef>
#include <string>

void SkinPanel::Init() {
    PopupPanel::Init();
    using eng::WidgetLookup;
    const eng::Transform& t = *transform();
    Model = DataContral::Skin();
    RootImg = WidgetLookup::Find<eng::Image>(t, "Root");
    IconRImg = WidgetLookup::Find<eng::RawImage>(t, "Root/Icon");
    NameTmp = WidgetLookup::Find<eng::Text>(t, "Root/Name");
    AttributeListTra = WidgetLookup::Find(t, "Root/AttributeList");
    CloseBtn = WidgetLookup::Find<eng::Button>(t, "Root/Close");
    ViewportImg = WidgetLookup::Find<eng::Image>(t, "Root/Scroll View/Viewport");
    ContentTra = WidgetLookup::Find<eng::RectTransform>(t, "Root/Scroll View/Viewport/Content");
    SkinItemImg = WidgetLookup::Find<eng::Image>(t, "Root/Scroll View/Viewport/Content/SkinItem");
    if (CloseBtn) closeClick_ = CloseBtn->onClick.AddListener([this] { CloseBtnCB(); });
    if (ShowContral* show = ShowContral::Inst; show && IconRImg) IconRImg->set_renderTexture(show->ShowTexture());

    AttributeDictionary = MapAttributes(AttributeListTra.get());
    // By now the close button is bound, so the screen can still be left when there is no model.
    if (!Model) {
        eng::Log::Error("SkinPanel: no skin model, the list stays empty");
        return;
    }
    BuildList();
}

void SkinPanel::BuildList() {
    if (!SkinItemImg || !ContentTra) return;
    eng::GameObject* prefab = SkinItemImg->gameObject();
    prefab->SetActive(false);
    // The component goes on the template before the loop because each clone is expected to bring
    // its own copy, which GetComponent fetches below.
    BaseSkinItem = ScreenTemplates::Widget<SkinItem>(*prefab);
    const int count = static_cast<int>(Model->SkinList.size());
    for (int i = 0; i < count; ++i) {
        SkinItemModel* model = Model->SkinList[static_cast<std::size_t>(i)].get();
        eng::GameObject* tile = eng::GameObject::Instantiate(prefab, ContentTra.get());
        tile->set_name("SkinItem" + std::to_string(model->ID()));  // found by scripts
        if (auto* rt = tile->GetComponent<eng::RectTransform>()) {
            // Columns are centred on x = 0: with three of them, 290 apart, x is -290, 0 or 290.
            // Rows run downwards, so tile 4 (column 1, row 1) lands at x = 0, y = -20 - 1.5 * 370
            // = -575.
            const float x = (static_cast<float>(i % kColumns) - (kColumns - 1) * 0.5f) * kTileWidth;
            const float y = -kListPadding - (static_cast<float>(i / kColumns) + 0.5f) * kTileHeight;
            rt->set_anchoredPosition({x, y});
        }
        tile->SetActive(true);
        SkinItem* item = tile->GetComponent<SkinItem>();
        items_.emplace_back(item);
        item->Init(model, [this](SkinItem& chosen) { Select(chosen); });
        // Comes after the tile's Init, since Select returns at once for a tile without a model. If
        // no ID matches, nothing is selected on opening.
        if (model->ID() == Model->CurrentSkinID()) Select(*item);
    }
    // Rounds up so a part-filled row gets its full height: 7 skins make 3 rows and a content
    // height of 3 * 370 + 40 = 1150. An empty list leaves just the 40 of padding.
    const int rows = (count + kColumns - 1) / kColumns;
    ContentTra->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Vertical,
                                          static_cast<float>(rows) * kTileHeight + 2.0f * kListPadding);
}

// The model changes first, because the tiles' Refresh and the info text that follow are to show
// the new choice. The previous tile is refreshed too, so its mark can go; choosing the same tile
// again refreshes it once.
void SkinPanel::Select(SkinItem& item) {
    if (!Model || !item.Model) return;
    Model->Select(item.Model->ID());
    SkinItem* previous = CurrentSkin.get();
    CurrentSkin = &item;
    if (previous && previous != &item) previous->Refresh();
    item.Refresh();
    CurrentSkinModel = Model->CurrentSkinModel();
    RefreshSkinInfo();
    if (ShowContral::Inst) ShowContral::Inst->Show(item.Model->ID(), -1);
    SwitchPlayerSkin(item.Model->ID());
}

void SkinPanel::RefreshSkinInfo() {
    if (!CurrentSkinModel) return;
    if (NameTmp) NameTmp->set_text(CurrentSkinModel->Name());
    ShowAttributes(AttributeDictionary, CurrentSkinModel->Data);
}

// Children whose names do not parse are logged and left out, so ShowAttributes never touches them.
// When two children share a name, the later one takes the entry.
std::map<AttributeType, eng::Ref<BaseAttributeItem>> SkinPanel::MapAttributes(const eng::Transform* list) {
    std::map<AttributeType, eng::Ref<BaseAttributeItem>> lines;
    if (!list) return lines;
    for (int i = 0; i < list->childCount(); ++i) {
        eng::GameObject* line = list->GetChild(i)->gameObject();
        const auto type = ParseEnum<AttributeType>(line->name());
        if (!type) {
            eng::Log::Error("attribute list: '{}' names no attribute type", line->name());
            continue;
        }
        auto* item = line->GetComponent<BaseAttributeItem>();
        if (!item) item = line->AddComponent<BaseAttributeItem>(*type);
        lines[*type] = item;
    }
    return lines;
}

void SkinPanel::ShowAttributes(const std::map<AttributeType, eng::Ref<BaseAttributeItem>>& lines, const SkinData& skin) {
    for (const auto& [type, line] : lines) {
        // Clears what the previously selected skin left showing, since the loop below visits just
        // the new skin's attributes.
        if (line) GameExtension::SetActiveBetter(line->gameObject(), false);
    }
    // Types and values are parallel lists, and the shorter one sets the limit: 3 types with 2
    // values show the first two.
    const std::size_t n = std::min(skin.AttributeTypeList.size(), skin.AttributeValueList.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto found = lines.find(skin.AttributeTypeList[i]);
        if (found == lines.end() || !found->second) continue;
        const float value = skin.AttributeValueList[i];
        found->second->RefreshValue(value);
        // A bonus of 0 keeps its line hidden, even though the skin lists the type.
        GameExtension::SetActiveBetter(found->second->gameObject(), value != 0.0f);
    }
}

void SkinPanel::SwitchPlayerSkin(int id) {
    BaseGameControl* game = BaseGameControl::Inst;
    // With no main game or no player this does nothing; Select has stored the choice in the model
    // by then.
    if (BasePlayer* player = game ? game->Player.get() : nullptr) player->SwitchSkin(id);
}

bool SkinPanel::AnyVideoPending() const {
    return std::any_of(items_.begin(), items_.end(), [](const eng::Ref<SkinItem>& item) { return item && item->IsVideoPending(); });
}

void SkinPanel::CloseBtnCB() {
    // The check belongs to the button's handler; Close itself does not repeat it.
    if (AnyVideoPending()) return;
    if (UIRoot::Inst) UIRoot::Inst->Close<SkinPanel>(true);
}

void SkinPanel::Close() {
    if (CloseBtn) CloseBtn->onClick.RemoveListener(closeClick_);
    CloseBtn = nullptr;
    // The preview rig is reached through its own instance and is not part of this panel, so the
    // skin that Select showed there has to be hidden separately.
    if (ShowContral::Inst) ShowContral::Inst->HideAll();
    PopupPanel::Close();
}
