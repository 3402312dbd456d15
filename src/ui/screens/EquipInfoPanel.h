#pragma once
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "ui/PopupPanel.h"

#include <string_view>
#include <vector>

namespace eng {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace eng
class EquipItemModel;
class MainEquipItem;

// A piece's detail: its tile, name and grade, its value with the unlocked effects, its rank, the
// effects with the rank each unlocks at, the cards and coins the next rank needs (green when met,
// red when not), wear or take off, and the rank advance for coins. Wearing or taking off closes
// the panel; an advance keeps it open.
class EquipInfoPanel : public PopupPanel {
public:
    static constexpr std::string_view kTypeName{"EquipInfoPanel"};
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr std::string_view kLevelUpSound{"许多弹窗"};
    static constexpr std::string_view kWearText{"穿戴"};
    static constexpr std::string_view kTakeOffText{"卸下"};
    // Whether a requirement is met.
    static constexpr eng::Color kGood{6.0f / 255.0f, 252.0f / 255.0f, 29.0f / 255.0f, 1.0f};
    static constexpr eng::Color kBad{251.0f / 255.0f, 71.0f / 255.0f, 67.0f / 255.0f, 1.0f};
    // Effect rows, unlocked and locked.
    static constexpr eng::Color kInfoOn{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr eng::Color kGrey{0.7f, 0.7f, 0.7f, 1.0f};
    static constexpr eng::Color kLvOn{0.9843137f, 0.90588236f, 0.3254902f, 1.0f};
    static constexpr eng::Color kRowOn{96.0f / 255.0f, 101.0f / 255.0f, 134.0f / 255.0f, 1.0f};
    static constexpr eng::Color kRowOff{136.0f / 255.0f, 136.0f / 255.0f, 136.0f / 255.0f, 1.0f};

    struct EffectRow {
        eng::Ref<eng::Image> back;  // the row itself
        eng::Ref<eng::Text> lv, info;
        eng::Ref<eng::Transform> lock, unlock;
    };

    eng::Ref<eng::RectTransform> RootTra;          // "Root"
    eng::Ref<eng::RectTransform> BgBottomTra;      // "Root/BgBottom"
    eng::Ref<MainEquipItem> MainEquipItemCom;      // "Root/Top/MainEquipItem"
    eng::Ref<eng::RectTransform> TopTra;           // "Root/Top"
    eng::Ref<eng::RectTransform> BottomTra;        // "Root/Bottom"
    eng::Ref<eng::Button> CloseBtn;                // "Root/Close"
    eng::Ref<eng::Button> DebugBtn;                // "Root/Debug"
    eng::Ref<eng::Text> NameTmp;                   // "Root/Top/Name"
    eng::Ref<eng::Text> GradeTmp;                  // "Root/Top/Grade"
    eng::Ref<eng::RectTransform> Info1Tra;         // "Root/Top/Info1"
    eng::Ref<eng::RectTransform> Info2Tra;         // "Root/Top/Info2"
    eng::Ref<eng::Button> EquipBtn;                // "Root/Bottom/Equip"
    eng::Ref<eng::Button> LevelUpBtn;              // "Root/Bottom/LevelUp"
    eng::Ref<eng::RectTransform> ListTra;          // "Root/Bottom/List"
    std::vector<EffectRow> EffectItems;            // "Root/Bottom/List/EffectItem" and its copies
    eng::Ref<eng::Text> CoinConsumeTmp;            // "Root/Bottom/CoinConsume"
    eng::Ref<eng::Text> CardScaleTmp;              // "Root/Bottom/CardScale"
    eng::Ref<eng::Image> CardIconImg;              // "Root/Bottom/CardIcon"
    eng::Ref<eng::RectTransform> IconListTra;      // "Root/Top/Info1/IconList": a child per slot
    eng::Ref<eng::Text> DamageTmp;                 // "Root/Top/Info1/Damage"
    eng::Ref<eng::Image> Info2IconImg;             // "Root/Top/Info2/Icon"
    eng::Ref<eng::Text> LvTextTmp;                 // "Root/Top/Info2/LvText"
    eng::Ref<eng::Text> LevelScaleTmp;             // "Root/Top/Info2/LevelScale"
    eng::Ref<eng::Text> EquipInfoTmp;              // "Root/Bottom/Equip/EquipInfo"
    eng::Ref<eng::Image> EffectImg;                // "Root/Top/Effect": the advance's burst
    EquipItemModel* Model = nullptr;

    void Init() override;
    using PopupPanel::Show;
    void ShowItem(EquipItemModel* model);
    void Refresh();
    void EquipBtnCB();
    void LevelUpBtnCB();
    void CloseBtnCB() override;
    void Close() override;

    // The value with effects 2 and 4 while unlocked, as the screen shows it: "+6.00%".
    static std::string DamageText(const EquipItemModel& model);
    bool IsWorn() const;
    bool CanLevelUp() const;

private:
    void FindEffectRows();
    void PlayEffect();

    struct Binding {
        eng::Ref<eng::Button> button;
        eng::Signal<>::Id id = 0;
    };
    std::vector<Binding> bindings_;
};
