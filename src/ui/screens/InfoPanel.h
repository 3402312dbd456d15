#pragma once
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "ui/BasePanel.h"

#include <string>
#include <string_view>

namespace eng {
class Button;
class Text;
}  // namespace eng

// The privacy-policy or terms-of-use text, opened over the consent screen (so in front of it).
// The texts name the app by the placeholder kPlaceholder, replaced by the name given to Show.
class InfoPanel : public BasePanel {
public:
    static constexpr std::string_view kTypeName{"InfoPanel"};
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr int kSortOrder = 10000;
    static constexpr std::string_view kPlaceholder{"Quillomar"};
    static constexpr std::string_view kAppName{"史莱姆大胃王"};

    eng::Ref<eng::Text> TitleTxt;   // "Root/Title"
    eng::Ref<eng::Text> InfoTxt;    // "Root/Info"
    eng::Ref<eng::Button> CloseBtn;  // "Root/Close"

    void Init() override;
    // The privacy text when isPrivacy, else the terms, with every placeholder replaced by appName.
    void Show(bool isPrivacy, std::string_view appName = kAppName);
    using BasePanel::Show;
    void CloseBtnCB() override;
    void Close() override;

    static std::string ReplaceName(std::string text, std::string_view appName);

private:
    eng::Signal<>::Id closeClick_ = 0;
};
