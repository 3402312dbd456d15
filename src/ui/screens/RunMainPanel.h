#pragma once
#include "config/ConfigEnums.h"
#include "core/EvtDispatcher.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "model/ICurrencyFlight.h"
#include "ui/BasePanel.h"
#include "ui/CurrencyFlight.h"

#include <glm/vec3.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Button;
class Canvas;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace eng
class SkinRoot;

// The runner's start screen: the runner level's title, the coin, diamond and runner-coin
// counters, the runner skin picker, and the start and back buttons. It opens the runner HUD above
// itself and stays open through the run; the results screen closes both.
//
// Like the main screen it owns a currency flight: icons fly to a counter and the amount is
// credited when they land, or at once when the screen is hidden or closes first, so a reward in
// flight is never lost.
class RunMainPanel : public BasePanel, public ICurrencyFlight {
public:
    static constexpr std::string_view kTypeName{"RunMainPanel"};
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr int kRaisedCurrencyOrder = 999;
    static constexpr float kLoadSeconds = 1.5f;
    static constexpr float kCamSeconds = 0.5f;

    eng::Ref<eng::RectTransform> CurrencyTra;    // "Currency": a canvas of its own
    eng::Ref<eng::RectTransform> RootTra;        // "Root"
    eng::Ref<eng::Image> Currency1Img;           // "Currency/Currency1": coins
    eng::Ref<eng::Image> Currency2Img;           // "Currency/Currency2": diamonds
    eng::Ref<eng::Image> Currency3Img;           // "Currency/Currency3": runner coins
    eng::Ref<eng::Text> TitleTmp;                // "Currency/Title"
    eng::Ref<eng::RectTransform> TopTra;         // "Root/Top": hidden at the boss stage
    eng::Ref<eng::Image> SkinRootImg;            // "Root/Middle/SkinRoot"
    eng::Ref<eng::RectTransform> MiddleTra;      // "Root/Middle"
    eng::Ref<eng::Image> IconImg;                // "Currency/Currency1/Icon"
    eng::Ref<eng::Text> NumTmp;                  // "Currency/Currency1/Num"
    eng::Ref<eng::Button> SettingBtn;            // "Root/Top/Setting"
    eng::Ref<eng::Text> LevelTmp;                // "Root/Top/Level"
    eng::Ref<eng::Button> Debug1Btn;             // "Root/Middle/Debug1"
    eng::Ref<eng::Button> Debug2Btn;             // "Root/Middle/Debug2"
    eng::Ref<eng::Button> Debug3Btn;             // "Root/Middle/Debug3"
    eng::Ref<eng::RectTransform> OtherTra;       // "Root/Middle/Other"
    eng::Ref<eng::Button> StartBtn;              // "Root/Middle/Start"
    eng::Ref<eng::Button> MainItemComBtn;        // "Root/Middle/ItemComList/MainItemCom"
    eng::Ref<eng::RectTransform> ItemComListTra; // "Root/Middle/ItemComList"
    eng::Ref<eng::Image> Icon_AddImg;            // "Currency/Currency1/Button/Icon_Add"
    eng::Ref<eng::Button> BackBtn;               // "Root/Middle/Other/Back"
    eng::Ref<SkinRoot> Skins;                    // the picker on SkinRootImg

    void Init() override;
    void Close() override;
    void CloseBtnCB() override;
    void SetCurrentSortLayer(int layer) override;

    void StartBtnCB();
    // Closes this screen and the runner HUD and goes back to the main mode.
    void BackBtnCB();
    void SettingBtnCB();
    // Developer shortcuts, working only with DataContral::IsDebug.
    void Debug1BtnCB();
    void Debug2BtnCB() {}
    void Debug3BtnCB();

    // The currency bar above every panel (while the results are open), and back.
    void ShowCurrency();
    void HideCurrency();
    // objNum icons fly from the world point startPos to the counter of type; num is credited once
    // they have landed (objNum x 0.04 + 0.5 s after the call).
    void ShowCurrency(CurrencyType type, glm::vec3 startPos, float num, int objNum);
    eng::Transform* GetCurrencyTra(CurrencyType type);
    // ModelHooks::CurrencyFlight while this screen is open.
    void FlyCurrency(CurrencyType type, float amount, int iconCount, const glm::vec3& from) override;
    float PendingCurrency(CurrencyType type) const;
    bool IsStarted() const { return started_; }

    // "更多玩法-史莱姆快跑-第N关" for the 0-based runner level.
    static std::string LevelTitle(int levelIndex);

protected:
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    struct Binding {
        eng::Ref<eng::Button> button;
        eng::Signal<>::Id id;
    };

    void FindWidgets();
    void BindButtons();
    void OnCurrencyChange(EvtArgs args);
    // Closes the runner's screens, raises the loading bar and loads the scene.
    void LeaveFor(const std::string& scene);

    std::vector<Binding> bindings_;
    CurrencyFlight flight_;
    bool currencyRaised_ = false;
    bool subscribed_ = false;
    bool started_ = false;
    bool leaving_ = false;
};
