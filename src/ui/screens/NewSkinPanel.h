#pragma once
#include "config/ConfigEnums.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "ui/PopupPanel.h"

#include <map>
#include <string_view>

namespace eng {
class Button;
class Image;
class RawImage;
class Text;
class Transform;
}  // namespace eng
class ADButton;
class BaseAttributeItem;
class SkinItemModel;

// The offer of a skin that the last games made available: its preview, name and bonuses, and
// the video "skintip" that unlocks and wears it at once. Opened by name from the main screen; it
// shows the world's LastUnlockSkin unless Init(skinID) names another.
//
// While the video is out the offer stays open, and an answer that comes after it went does
// nothing.
class NewSkinPanel : public PopupPanel {
public:
    static constexpr std::string_view kTypeName{"NewSkinPanel"};
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr std::string_view kPlacement{"skintip"};

    eng::Ref<::ADButton> GetBtn;                 // "Root/Get"
    eng::Ref<eng::Image> RootImg;                // "Root"
    eng::Ref<eng::RawImage> IconImg;             // "Root/Icon": the preview
    eng::Ref<eng::Text> NameTmp;                 // "Root/Name"
    eng::Ref<BaseAttributeItem> BaseAttributeItemTra;  // the first attribute line
    eng::Ref<eng::Transform> AttributeListTra;   // "Root/AttributeList"
    eng::Ref<eng::Button> CloseBtn;              // "Root/Close"
    eng::Ref<eng::Text> ADScaleTmp;              // "Root/ADScale"
    SkinItemModel* Model = nullptr;

    void Init() override;
    void Init(int skinID);
    void GetBtnCB();
    void CloseBtnCB() override;
    void Close() override;
    bool IsVideoPending() const { return videoPending_; }

private:
    std::map<AttributeType, eng::Ref<BaseAttributeItem>> attributes_;
    eng::Ref<eng::Button> getButton_;
    eng::Signal<>::Id getClick_ = 0;
    eng::Signal<>::Id closeClick_ = 0;
    bool videoPending_ = false;
    bool taken_ = false;
};
