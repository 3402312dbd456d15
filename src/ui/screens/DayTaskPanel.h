#pragma once
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "ui/PopupPanel.h"

#include <string_view>
#include <vector>

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng
class DayTaskItem;

// The day's three tasks, one row each (row i shows task i), over the raised currency bar of the
// main screen. Each row carries the badge of its task; the rows follow their tasks, also across a
// new day while the screen is open.
class DayTaskPanel : public PopupPanel {
public:
    static constexpr std::string_view kTypeName{"DayTaskPanel"};
    std::string_view TypeName() const override { return kTypeName; }

    eng::Ref<eng::Image> DayTaskItemImg;  // "Root/DayTaskItem", the first row
    eng::Ref<eng::Image> RootImg;         // "Root"
    eng::Ref<eng::Button> CloseBtn;       // "Root/Close"
    eng::Ref<eng::Text> Text_TitleTmp;    // "Root/Image/Text_Title"
    std::vector<eng::Ref<DayTaskItem>> Items;

    void Init() override;
    void CloseBtnCB() override;
    void Close() override;

private:
    // Rows are the children of "Root" named DayTaskItem..., in order.
    void CollectRows();

    eng::Signal<>::Id closeClick_ = 0;
};
