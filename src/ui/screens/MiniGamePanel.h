#pragma once
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "ui/PopupPanel.h"

#include <string_view>

namespace eng {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace eng
class MiniGameItem;

// The side-game list opened from the main screen: one entry, the runner, with its unlock videos
// or its Enter button.
class MiniGamePanel : public PopupPanel {
public:
    static constexpr std::string_view kTypeName{"MiniGamePanel"};
    std::string_view TypeName() const override { return kTypeName; }

    eng::Ref<eng::Image> RootImg;             // "Root"
    eng::Ref<eng::Image> IconImg;             // "Root/Icon"
    eng::Ref<eng::Button> CloseBtn;           // "Root/Close"
    eng::Ref<eng::Image> MiniGameItemImg;     // "Root/List/MiniGameItem"
    eng::Ref<eng::RectTransform> ListTra;     // "Root/List"
    eng::Ref<eng::Text> Text_TitleTmp;        // "Root/Image/Text_Title"
    eng::Ref<MiniGameItem> Item;              // on the list's first child

    void Init() override;
    void Close() override;
    void CloseBtnCB() override;

private:
    eng::Signal<>::Id closeClick_ = 0;
};
