/*
 * Connects the consent screen's four buttons to their handlers and carries the player's answer to
 * whoever set CloseCB. Init finds the widgets and keeps each button with its listener id, and
 * Close uses those pairs to unhook them. The address is checked before it reaches OpenUrl, and a
 * Yes is stored in the player data before the callback hears of it.
 */
#include "ui/screens/PrivacyPanel.h"

#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/WidgetLookup.h"
#include "model/DataContral.h"
#include "ui/UIRoot.h"
#include "ui/screens/InfoPanel.h"

#include <algorithm>
#include <cctype>

// The listener captures this, so it has to be removed before the panel goes; the returned id is
// what Close needs for that. A missing button gives an empty binding, which Close skips.
PrivacyPanel::Binding PrivacyPanel::Bind(const eng::Ref<eng::Button>& button, void (PrivacyPanel::*handler)()) {
    Binding b{button, 0};
    if (button) b.id = button->onClick.AddListener([this, handler] { (this->*handler)(); });
    return b;
}

void PrivacyPanel::Init() {
    SetCurrentSortLayer(kSortOrder);
    BasePanel::Init();
    const eng::Transform& t = *transform();
    RootImg = eng::WidgetLookup::Find<eng::Image>(t, "Root");
    Text_1Txt = eng::WidgetLookup::Find<eng::Text>(t, "Root/Text_1");
    PrivacyBtn = eng::WidgetLookup::Find<eng::Button>(t, "Root/Privacy");
    TermsBtn = eng::WidgetLookup::Find<eng::Button>(t, "Root/Terms");
    YesBtn = eng::WidgetLookup::Find<eng::Button>(t, "Root/Yes");
    NoBtn = eng::WidgetLookup::Find<eng::Button>(t, "Root/No");
    privacy_ = Bind(PrivacyBtn, &PrivacyPanel::PrivacyBtnCB);
    terms_ = Bind(TermsBtn, &PrivacyPanel::TermsBtnCB);
    yes_ = Bind(YesBtn, &PrivacyPanel::YesBtnCB);
    no_ = Bind(NoBtn, &PrivacyPanel::NoBtnCB);
}

bool PrivacyPanel::IsWebAddress(std::string_view url) {
    std::string lower(url.substr(0, std::min<std::size_t>(url.size(), 8)));
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::size_t rest = 0;
    if (lower.starts_with("https://")) {
        rest = 8;
    } else if (lower.starts_with("http://")) {
        rest = 7;
    } else {
        return false;
    }
    if (url.size() == rest || url[rest] == '/') return false;  // no host
    return std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

void PrivacyPanel::PrivacyBtnCB() {
    if (!IsWebAddress(PrivacyUrl)) {
        eng::Log::Error("privacy: the privacy-policy address is not an http or https address; nothing opened");
        return;
    }
    if (!OpenUrl) {
        eng::Log::Info("privacy: no browser here; the privacy policy is at {}", PrivacyUrl);
        return;
    }
    OpenUrl(PrivacyUrl);
}

void PrivacyPanel::TermsBtnCB() {
    if (InfoPanel* info = UIRoot::Inst ? UIRoot::Inst->Add<InfoPanel>() : nullptr) info->Show(false);
}

void PrivacyPanel::YesBtnCB() {
    // The callback outlives the panel's close.
    std::function<void(bool)> cb = std::move(CloseCB);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    CloseCB = nullptr;
    CloseBtnCB();
    if (DataContral::playerData) DataContral::playerData->IsAgreePrivacy = true;
    DataContral::SaveData();
    if (cb) cb(true);
}

void PrivacyPanel::NoBtnCB() {
    eng::Log::Info("privacy: the player declined; the game quits");
    eng::Engine::Get().RequestQuit();
    if (CloseCB) CloseCB(false);
}

void PrivacyPanel::CloseBtnCB() {
    if (UIRoot::Inst) UIRoot::Inst->Close<PrivacyPanel>(true);
}

void PrivacyPanel::Close() {
    for (Binding* b : {&privacy_, &terms_, &yes_, &no_}) {
        // The binding is emptied afterwards, so a repeated Close finds nothing to unhook.
        if (b->button) b->button->onClick.RemoveListener(b->id);
        *b = {};
    }
    BasePanel::Close();
}
