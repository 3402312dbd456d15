#pragma once
#include "config/ConfigEnums.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "ui/PopupPanel.h"

#include <map>
#include <string_view>
#include <vector>

namespace eng {
class Button;
class Image;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace eng
class BaseAttributeItem;
class SkinItem;
class SkinItemModel;
class SkinModel;
struct SkinData;

// The skin list: every skin as a tile (locked ones with the games left and their video counter),
// the selected skin's name, its 3D preview from the showcase rig and its attribute bonuses.
// Tapping an unlocked tile wears that skin; the tile's video button counts towards a locked one
// and a skin unlocked that way is worn at once.
//
// While a tile's video is out the screen stays open, so the video it counts is never lost.
class SkinPanel : public PopupPanel {
public:
    static constexpr std::string_view kTypeName{"SkinPanel"};
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr int kColumns = 3;
    static constexpr float kTileWidth = 290.0f;   // tile pitch across
    static constexpr float kTileHeight = 370.0f;  // tile pitch down
    static constexpr float kListPadding = 20.0f;

    eng::Ref<eng::Image> RootImg;                   // "Root"
    eng::Ref<eng::RawImage> IconRImg;               // "Root/Icon": the preview
    eng::Ref<eng::Text> NameTmp;                    // "Root/Name"
    eng::Ref<eng::Transform> AttributeListTra;      // "Root/AttributeList"
    eng::Ref<eng::Button> CloseBtn;                 // "Root/Close"
    eng::Ref<eng::Image> ViewportImg;               // "Root/Scroll View/Viewport"
    eng::Ref<eng::Image> SkinItemImg;               // ".../Viewport/Content/SkinItem": the hidden template
    eng::Ref<eng::RectTransform> ContentTra;        // "Root/Scroll View/Viewport/Content"
    eng::Ref<SkinItem> CurrentSkin;                 // the selected tile
    SkinItemModel* CurrentSkinModel = nullptr;
    SkinModel* Model = nullptr;
    eng::Ref<SkinItem> BaseSkinItem;                // the template's tile
    std::map<AttributeType, eng::Ref<BaseAttributeItem>> AttributeDictionary;

    void Init() override;
    void CloseBtnCB() override;
    void Close() override;
    // Wears the tile's skin, marks it and shows it in the preview and on the slime.
    void Select(SkinItem& item);
    void RefreshSkinInfo();
    const std::vector<eng::Ref<SkinItem>>& Items() const { return items_; }

    // One attribute line per child of list named after an attribute type.
    static std::map<AttributeType, eng::Ref<BaseAttributeItem>> MapAttributes(const eng::Transform* list);
    // Every line hidden, then those the skin gives a bonus of shown with it.
    static void ShowAttributes(const std::map<AttributeType, eng::Ref<BaseAttributeItem>>& lines, const SkinData& skin);
    // Wears the skin on the main game's slime.
    static void SwitchPlayerSkin(int id);

private:
    void BuildList();
    bool AnyVideoPending() const;

    std::vector<eng::Ref<SkinItem>> items_;
    eng::Signal<>::Id closeClick_ = 0;
};
