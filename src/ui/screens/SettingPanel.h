#pragma once
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "ui/PopupPanel.h"

#include <string_view>

namespace eng {
class Button;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace eng

// The settings popup: music and sound-effect volume, a vibration slider that does nothing yet, and
// a data reset hidden on the version label "Root/Debug1" (kResetTaps taps in one opening).
//
// The music slider sets both volumes (so turning the music off silences the effects too) while
// the effect slider stays where it was; the effect slider sets the effects only. The sliders start
// at the saved volumes without reporting a change. The values are saved by the close.
class SettingPanel : public PopupPanel {
public:
    static constexpr std::string_view kTypeName{"SettingPanel"};
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr int kResetTaps = 5;
    static constexpr std::string_view kResetNotice{"数据重置成功！请重启游戏！"};

    eng::Ref<eng::Image> RootImg;          // "Root"
    eng::Ref<eng::Transform> MusicTra;     // "Root/Music"
    eng::Ref<eng::Transform> SFXTra;       // "Root/SFX"
    eng::Ref<eng::Transform> VibrateTra;   // "Root/Vibrate"
    eng::Ref<eng::Button> Debug1Btn;       // "Root/Debug1": the reset area
    eng::Ref<eng::Button> CloseBtn;        // "Root/Close"
    eng::Ref<eng::Text> LVTmp;             // "Root/LV"
    eng::Ref<eng::Text> Text_TitleTmp;     // "Root/Image/Text_Title"
    eng::Ref<eng::Image> IconImg;          // "Root/Music/Icon"
    eng::Ref<eng::Slider> MusicSld;        // "Root/Music/Music"
    eng::Ref<eng::Slider> SFXSld;          // "Root/SFX/SFX"
    eng::Ref<eng::Slider> VibrateSld;      // "Root/Vibrate/Vibrate"
    eng::Ref<eng::Image> BgImg;            // "Root/Music/Music/Bg"
    eng::Ref<eng::Image> HandleImg;        // "Root/Music/Music/Handle Slide Area/Handle"
    int time1 = 0;                         // taps on the reset area in this opening

    void Init() override;
    void MusicSldCB(float value);
    void SFXSldCB(float value);
    void Debug1BtnCB();
    void CloseBtnCB() override;
    void Close() override;

private:
    eng::Signal<>::Id debugClick_ = 0;
    eng::Signal<>::Id closeClick_ = 0;
    eng::Signal<float>::Id musicChange_ = 0;
    eng::Signal<float>::Id sfxChange_ = 0;
};
