#pragma once
#include "engine/Button.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "ui/BasePanel.h"

#include <string_view>

// A dialog over the screen: it opens with a sound, a full-screen dimmer "BackGround" that fades
// in and closes the popup when tapped, and (if IsChangeSize) a punch of its "Root".
class PopupPanel : public BasePanel {
public:
    static constexpr std::string_view kTypeName{"PopupPanel"};
    static constexpr std::string_view kOpenSound{"弹窗播"};
    static constexpr float kFadeSeconds = 0.5f;

    bool IsChangeSize = true;

    void Init() override;
    void Close() override;

private:
    eng::Ref<eng::Button> background_;
    eng::Signal<>::Id backgroundClick_ = 0;
};
