#pragma once
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "ui/BasePanel.h"

#include <functional>
#include <string_view>
#include <vector>

namespace eng {
class Button;
class Slider;
}  // namespace eng

// The loading bar over boots and scene loads, in front of every other screen but the consent.
// Show(time, cb) fills the bar over time - 0.05 s and closes the panel after time s, both in
// scaled game time, then calls cb. The panel lives under the persistent panel root, so it covers
// the scene load that follows the call.
class LoadPanel : public BasePanel {
public:
    static constexpr std::string_view kTypeName{"LoadPanel"};
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr int kSortOrder = 1000;
    static constexpr float kFullEarly = 0.05f;  // the bar is full this long before the close

    eng::Ref<eng::Slider> Progress;  // "Root/Progress"
    float value = 0;
    int num = 0;
    eng::Ref<eng::Button> ResetBtn;  // "Root/ResetBtn", never shown

    void Init() override;
    // A second Show while the bar runs starts it again; every callback given runs at the close.
    void Show(float time, std::function<void()> cb);
    using BasePanel::Show;
    void CloseBtnCB() override;
    void Close() override;

private:
    void Finish();

    eng::Tween fill_;
    int shows_ = 0;
    std::vector<std::function<void()>> callbacks_;
};
