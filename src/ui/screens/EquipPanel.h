#pragma once
#include "config/ConfigEnums.h"
#include "core/EvtDispatcher.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "ui/BottomPanel.h"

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
class EquipItemModel;
class EquipModel;
class MainEquipItem;
class ShowEquipItem;

// The equipment screen the bottom bar opens: the character wearing the chosen pieces (drawn by the
// showcase rig into "Root/Player"), the four worn slots and a tile per piece, owned ones under
// "Unlock" (legendary first, rare last) and the others under "Lock". Tiles are placed when the
// screen opens and stay where they are while it is open; their contents follow the model.
class EquipPanel : public BottomPanel {
public:
    static constexpr std::string_view kTypeName{"EquipPanel"};
    std::string_view TypeName() const override { return kTypeName; }
    // The parts of the character dressed per slot, under the rig's character model.
    static constexpr std::string_view kSlotParts[] = {"Body/Weapon", "Body/Head/Hat", "Body/Magic_Stone", "Body/Cloak"};
    // Tiles per row and their spacing in canvas units.
    static constexpr int kTilesPerRow = 4;
    static constexpr float kTileGap = 30.0f;

    eng::Ref<eng::RectTransform> RootTra;            // "Root"
    eng::Ref<eng::Transform> ShowEquipItemBtn;       // "Root/ShowList/ShowEquipItem"
    eng::Ref<eng::RectTransform> ShowListTra;        // "Root/ShowList"
    eng::Ref<eng::Image> MenuImg;                    // "Root/Menu"
    eng::Ref<eng::RectTransform> AttributeUITra;     // "Root/Info/AttributeUI"
    eng::Ref<eng::RectTransform> InfoTra;            // "Root/Info"
    eng::Ref<eng::Image> ViewportImg;                // "Root/Scroll View/Viewport"
    eng::Ref<eng::RectTransform> ContentTra;         // ".../Content"
    eng::Ref<eng::RectTransform> MainEquipItemBtn;   // ".../Content/Unlock/MainEquipItem": the hidden tile
    eng::Ref<eng::RectTransform> UnlockTra;          // ".../Content/Unlock"
    eng::Ref<eng::RectTransform> TitleTra;           // ".../Content/Title"
    eng::Ref<eng::RectTransform> LockTra;            // ".../Content/Lock"
    eng::Ref<eng::Text> Text_TitleTmp;               // ".../Content/Title/Text_Title"
    EquipModel* Model = nullptr;
    std::vector<eng::Ref<MainEquipItem>> EquipItems;
    EquipItemModel* SelectItemModel = nullptr;
    std::vector<eng::Ref<ShowEquipItem>> ShowEquipItems;  // slot i shows EquipType i
    eng::Ref<eng::Transform> PlayerTra;              // the rig's character model
    eng::Ref<eng::RawImage> PlayerImg;               // "Root/Player": where the rig draws it

    void Init() override;
    void CloseBtnCB() override;
    void Close() override;

    // Of the slot's part only the child at 2 - worn index shows (child 3 when nothing is worn).
    void SwitchSkin(::EquipType type);

private:
    void FindParts();
    void BuildTiles();
    // Rows of kTilesPerRow under parent, top-down; the parent takes their height.
    static void LayoutTiles(eng::RectTransform& parent);
    // Unlock, Title and Lock one under another in Content.
    void LayoutContent();
    void OnCurrentEquipChange(EvtArgs args);

    bool listening_ = false;
};
