/*
 * Ties the settings popup's volume sliders and buttons to the player data and the audio. Init
 * copies the stored volumes onto the sliders and only then starts listening; after that a drag
 * runs from the slider to its callback, into DataContral::playerData and on to AudioControl. Close
 * takes the listeners off again by the ids that Init kept.
 */
#include "ui/screens/SettingPanel.h"

#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Slider.h"
#include "engine/Text.h"
#include "engine/WidgetLookup.h"
#include "model/DataContral.h"
#include "present/AudioControl.h"
#include "ui/UIRoot.h"
#include "ui/screens/TipPanel.h"

void SettingPanel::Init() {
    PopupPanel::Init();
    const eng::Transform& t = *transform();
    RootImg = eng::WidgetLookup::Find<eng::Image>(t, "Root");
    MusicTra = eng::WidgetLookup::Find(t, "Root/Music");
    SFXTra = eng::WidgetLookup::Find(t, "Root/SFX");
    VibrateTra = eng::WidgetLookup::Find(t, "Root/Vibrate");
    Debug1Btn = eng::WidgetLookup::Find<eng::Button>(t, "Root/Debug1");
    CloseBtn = eng::WidgetLookup::Find<eng::Button>(t, "Root/Close");
    LVTmp = eng::WidgetLookup::Find<eng::Text>(t, "Root/LV");
    Text_TitleTmp = eng::WidgetLookup::Find<eng::Text>(t, "Root/Image/Text_Title");
    IconImg = eng::WidgetLookup::Find<eng::Image>(t, "Root/Music/Icon");
    MusicSld = eng::WidgetLookup::Find<eng::Slider>(t, "Root/Music/Music");
    SFXSld = eng::WidgetLookup::Find<eng::Slider>(t, "Root/SFX/SFX");
    VibrateSld = eng::WidgetLookup::Find<eng::Slider>(t, "Root/Vibrate/Vibrate");
    BgImg = eng::WidgetLookup::Find<eng::Image>(t, "Root/Music/Music/Bg");
    HandleImg = eng::WidgetLookup::Find<eng::Image>(t, "Root/Music/Music/Handle Slide Area/Handle");

    if (Debug1Btn) debugClick_ = Debug1Btn->onClick.AddListener([this] { Debug1BtnCB(); });
    if (CloseBtn) closeClick_ = CloseBtn->onClick.AddListener([this] { CloseBtnCB(); });
    // The saved values first, the listeners after: opening changes nothing.
    if (const PlayerInfo* player = DataContral::playerData.get()) {
        // Without player data both sliders keep the positions the layout gave them.
        if (MusicSld) MusicSld->set_value(player->MusicScale);
        if (SFXSld) SFXSld->set_value(player->SFXScale);
    }
    // Listening earlier could lose the stored effects volume: with music at 0.3 and effects at
    // 0.8, placing the music slider would run MusicSldCB and write 0.3 to SFXScale before the
    // effects slider had read it.
    if (MusicSld) musicChange_ = MusicSld->onValueChanged.AddListener([this](float v) { MusicSldCB(v); });
    if (SFXSld) sfxChange_ = SFXSld->onValueChanged.AddListener([this](float v) { SFXSldCB(v); });
}

void SettingPanel::MusicSldCB(float value) {
    if (PlayerInfo* player = DataContral::playerData.get()) player->MusicScale = value;
    // The refresh is given no value, so the new scale has to be in the player data beforehand.
    if (AudioControl* audio = AudioControl::Inst()) audio->RefreshMusicScale();
    // Calls the handler and leaves SFXSld alone. Music dragged to 0 with effects at 0.8 stores 0
    // for both while the effects slider still stands at 0.8.
    SFXSldCB(value);
}

void SettingPanel::SFXSldCB(float value) {
    if (PlayerInfo* player = DataContral::playerData.get()) player->SFXScale = value;
    if (AudioControl* audio = AudioControl::Inst()) audio->RefreshSFXScale();
}

void SettingPanel::Debug1BtnCB() {
    // Counts before comparing, so taps one to four return here and the fifth goes on. The count
    // then starts again at 0.
    if (++time1 < kResetTaps) return;
    time1 = 0;
    DataContral::CleanData();
    if (UIRoot::Inst) {
        if (TipPanel* tip = UIRoot::Inst->Add<TipPanel>()) tip->Show(std::string(kResetNotice), nullptr);
    }
}

void SettingPanel::CloseBtnCB() {
    if (UIRoot::Inst) UIRoot::Inst->Close<SettingPanel>(true);
}

void SettingPanel::Close() {
    if (Debug1Btn) Debug1Btn->onClick.RemoveListener(debugClick_);
    if (CloseBtn) CloseBtn->onClick.RemoveListener(closeClick_);
    if (MusicSld) MusicSld->onValueChanged.RemoveListener(musicChange_);
    if (SFXSld) SFXSld->onValueChanged.RemoveListener(sfxChange_);
    // Cleared refs make a second Close skip the removals.
    Debug1Btn = nullptr;
    CloseBtn = nullptr;
    MusicSld = nullptr;
    SFXSld = nullptr;
    PopupPanel::Close();
}
