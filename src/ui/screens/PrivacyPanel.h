#pragma once
#include "engine/Ref.h"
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

// The privacy consent, in front of everything at the first launch. Yes closes it, records the
// consent, saves and calls CloseCB(true); No asks the app to quit and calls CloseCB(false), the
// panel staying until the app ends. Privacy opens the privacy-policy address in the system's
// browser (http and https addresses only), Terms the terms of use (InfoPanel).
class PrivacyPanel : public BasePanel {
public:
    static constexpr std::string_view kTypeName{"PrivacyPanel"};
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr int kSortOrder = 9999;

    eng::Ref<eng::Image> RootImg;     // "Root"
    eng::Ref<eng::Text> Text_1Txt;    // "Root/Text_1"
    eng::Ref<eng::Button> PrivacyBtn;  // "Root/Privacy"
    eng::Ref<eng::Button> TermsBtn;    // "Root/Terms"
    eng::Ref<eng::Button> YesBtn;      // "Root/Yes"
    eng::Ref<eng::Button> NoBtn;       // "Root/No"
    std::function<void(bool)> CloseCB;
    // Set by the boot with CloseCB: the address and how the app opens it (empty: logged only).
    std::string PrivacyUrl;
    std::function<void(const std::string&)> OpenUrl;

    void Init() override;
    void PrivacyBtnCB();
    void TermsBtnCB();
    void YesBtnCB();
    void NoBtnCB();
    void CloseBtnCB() override;
    void Close() override;

    // An address the browser may be given: http:// or https://, a host, no spaces or control
    // characters.
    static bool IsWebAddress(std::string_view url);

private:
    struct Binding {
        eng::Ref<eng::Button> button;
        eng::Signal<>::Id id = 0;
    };
    Binding Bind(const eng::Ref<eng::Button>& button, void (PrivacyPanel::*handler)());

    Binding privacy_, terms_, yes_, no_;
};
