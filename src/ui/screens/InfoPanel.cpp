/*
 * Shows one of two fixed Chinese texts, the privacy policy or the terms of use, with the app's
 * name filled in. Init finds the widgets and has to run before Show, which skips a widget that was
 * not found; Close undoes the click binding.
 */
#include "ui/screens/InfoPanel.h"

#include "engine/Button.h"
#include "engine/Text.h"
#include "engine/WidgetLookup.h"
#include "ui/UIRoot.h"

namespace {

constexpr std::string_view kPrivacyTitle = "《Quillomar》隐私政策";
constexpr std::string_view kPrivacyText =
    "1. 游戏进度和设置只保存在你的设备上，不会上传。\n"
    "2. 我们不收集你的姓名、位置、通讯录等个人信息。\n"
    "3. 游戏内的统计记录只写在本机，不发送给任何人。\n"
    "4. 观看奖励视频时，只请求播放视频所需的内容。\n"
    "5. 删除Quillomar或清除它的数据，所有记录随之删除。";
constexpr std::string_view kTermsTitle = "《Quillomar》用户协议";
constexpr std::string_view kTermsText =
    "1. Quillomar免费游玩，部分奖励可以通过观看视频获得。\n"
    "2. 请合理安排游戏时间，注意休息。\n"
    "3. 请勿利用漏洞或修改数据破坏游戏。\n"
    "4. 协议内容变更时，我们会在游戏内告知。";

}  // namespace

std::string InfoPanel::ReplaceName(std::string text, std::string_view appName) {
    // The search resumes behind the inserted name, not at its start, so a name that itself
    // contains the placeholder is not replaced again without end.
    for (std::size_t at = text.find(kPlaceholder); at != std::string::npos; at = text.find(kPlaceholder, at + appName.size())) {
        text.replace(at, kPlaceholder.size(), appName);
    }
    return text;
}

void InfoPanel::Init() {
    SetCurrentSortLayer(kSortOrder);
    BasePanel::Init();
    const eng::Transform& t = *transform();
    TitleTxt = eng::WidgetLookup::Find<eng::Text>(t, "Root/Title");
    InfoTxt = eng::WidgetLookup::Find<eng::Text>(t, "Root/Info");
    CloseBtn = eng::WidgetLookup::Find<eng::Button>(t, "Root/Close");
    if (CloseBtn) closeClick_ = CloseBtn->onClick.AddListener([this] { CloseBtnCB(); });
}

void InfoPanel::Show(bool isPrivacy, std::string_view appName) {
    if (TitleTxt) TitleTxt->set_text(ReplaceName(std::string(isPrivacy ? kPrivacyTitle : kTermsTitle), appName));
    if (InfoTxt) InfoTxt->set_text(ReplaceName(std::string(isPrivacy ? kPrivacyText : kTermsText), appName));
}

void InfoPanel::CloseBtnCB() {
    if (UIRoot::Inst) UIRoot::Inst->Close<InfoPanel>(true);
}

void InfoPanel::Close() {
    // closeClick_ is an id on this button's signal, so the listener goes before the reference is
    // dropped.
    if (CloseBtn) CloseBtn->onClick.RemoveListener(closeClick_);
    CloseBtn = nullptr;
    BasePanel::Close();
}
