#pragma once
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "ui/BasePanel.h"

#include <functional>
#include <string>
#include <string_view>

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng

// A short notice: the plate rises kRiseSeconds into place while it fades in, and kShowSeconds after
// Show the notice closes itself and calls its callback. A tap anywhere closes it at once, and then
// the callback is not called.
//
//     UIRoot::Inst->Add<TipPanel>()->Show("通过第二个节点后开启", nullptr);
class TipPanel : public BasePanel {
public:
    static constexpr std::string_view kTypeName{"TipPanel"};
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr float kRiseSeconds = 0.8f;
    static constexpr float kShowSeconds = 1.8f;
    static constexpr float kStartY = -300.0f;  // the plate's local y when it starts rising

    eng::Ref<eng::Image> ShowImg;   // "Image/Show"
    eng::Ref<eng::Image> TipImg;    // "Image/Show/Tip": the plate
    eng::Ref<eng::Text> InfoTmp;    // "Image/Show/Tip/Info"
    eng::Ref<eng::Button> CloseBtn; // "Image": the whole screen

    void Init() override;
    using BasePanel::Show;
    // Shows str from the start; a notice already showing is replaced, its callback dropped.
    void Show(std::string str, std::function<void()> cb);
    void CloseBtnCB() override;
    void Close() override;

private:
    eng::Routine IShow(std::function<void()> cb);

    eng::Signal<>::Id closeClick_ = 0;
};
