#pragma once
#include "config/ConfigEnums.h"
#include "core/EvtDispatcher.h"
#include "core/RedPointNode.h"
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
class GameObject;
class Image;
class RectTransform;
class Text;
class Toggle;
class Transform;
}  // namespace eng
class ADButton;
class BottomRoot;

// The home screen of the main mode and of the tutorial game. Before a game it shows the currency
// counters, the level track, the next game's time, the upgrade items, three rewarded-video buttons
// (speed, extra time, free coins), the start button and the side-screen buttons; the start button
// hides its lower part and opens the in-game HUD above it. It stays open for the whole visit of
// the scene.
//
// It also owns the currency flight through which every reward of the main mode reaches the
// counters: icons scatter from where the reward was paid and fly to the counter, and the amount is
// credited when they have landed. A reward in flight is never lost: a screen that closes (or is
// hidden) before its icons land credits what is still in the air at once, and nothing twice; an
// app that loses focus or quits meanwhile credits and saves it.
class MainPanel : public BasePanel, public ICurrencyFlight {
public:
    static constexpr std::string_view kTypeName{"MainPanel"};
    std::string_view TypeName() const override { return kTypeName; }

    static constexpr int kRaisedCurrencyOrder = 999;  // the bar above every panel (results, tasks)
    static constexpr float kSpeedBuffMultiple = 1.3f;
    static constexpr int kLevelMarkers = 5;

    // Widgets, by path below the panel.
    eng::Ref<eng::RectTransform> CurrencyTra;        // "Currency"
    eng::Ref<eng::RectTransform> RootTra;            // "Root"
    eng::Ref<eng::Image> Currency1Img;               // "Currency/Currency1": the coin counter
    eng::Ref<eng::Image> Currency2Img;               // "Currency/Currency2": the diamond counter
    eng::Ref<eng::RectTransform> TopTra;             // "Root/Top"
    eng::Ref<eng::Transform> ItemComListTra;         // "Root/Middle/ItemComList"
    eng::Ref<eng::Button> SettingBtn;                // "Root/Top/Setting"
    eng::Ref<eng::Toggle> ZoomTge;                   // "Root/Top/Zoom"
    eng::Ref<eng::Image> LevelsImg;                  // "Root/Middle/Levels"
    eng::Ref<eng::Image> TimeImg;                    // "Root/Middle/Time"
    eng::Ref<eng::Text> TimeValueTmp;                // "Root/Middle/Time/TimeValue"
    eng::Ref<eng::RectTransform> ADTra;              // "Root/Middle/AD"
    eng::Ref<ADButton> SpeedADBtn;                   // "Root/Middle/AD/SpeedAD"
    eng::Ref<ADButton> TimeADBtn;                    // "Root/Middle/AD/TimeAD"
    eng::Ref<ADButton> FreeCoinADBtn;                // "Root/Middle/AD/FreeCoinAD"
    eng::Ref<eng::Image> SpeedADFinishImg;           // "Root/Middle/AD/SpeedADFinish"
    eng::Ref<eng::Image> TimeADFinishImg;            // "Root/Middle/AD/TimeADFinish"
    eng::Ref<eng::RectTransform> OtherTra;           // "Root/Middle/Other"
    eng::Ref<eng::Button> TaskBtn;                   // "Root/Middle/Other/Task"
    eng::Ref<eng::Button> FightBtn;                  // "Root/Middle/Other/Fight"
    eng::Ref<eng::Button> SkinBtn;                   // "Root/Middle/Other/Skin"
    eng::Ref<eng::Button> MiniGameBtn;               // "Root/Middle/Other/MiniGame"
    eng::Ref<eng::Button> StartBtn;                  // "Root/Middle/Start"
    eng::Ref<eng::Image> TaskRedPoint;               // "Root/Middle/Other/Task/RedPoint": daily rewards waiting
    eng::Ref<BottomRoot> Bottom;                     // "Bottom": the navigation bar

    // The buffs belong to this visit of the scene; neither is saved.
    bool HasTimeBuff = false;
    bool HasSpeedBuff = false;
    float GameTime = 0;  // the game time last shown

    void Init() override;
    void Close() override;
    void CloseBtnCB() override;
    // The currency bar's canvas keeps its place relative to the panel when the order changes.
    void SetCurrentSortLayer(int layer) override;

    // Hides the lower part, opens the in-game HUD and starts the game.
    void StartBtnCB();
    // The next game's time; isInit has no effect.
    void SetTime(float value, bool isInit);
    // The currency bar above every panel, while the results or the daily tasks are open.
    void ShowCurrency();
    // The currency bar back at the panel's order + 1.
    void HideCurrency();
    // The reward animation: objNum icons fly from the world point startPos to the counter of type;
    // num is credited once they have landed (objNum x 0.04 + 0.5 s after the call).
    void ShowCurrency(CurrencyType type, glm::vec3 startPos, float num, int objNum);
    // The counter the icons of type fly to; null for a type without a counter.
    eng::Transform* GetCurrencyTra(CurrencyType type);
    // The currency bar takes the pointer, at the panel's order + 2.
    void InitTop();
    // ModelHooks::CurrencyFlight while this screen is open.
    void FlyCurrency(CurrencyType type, float amount, int iconCount, const glm::vec3& from) override;

    // The rewarded-video buttons.
    void SpeedADBtnCB();
    void TimeADBtnCB();
    void FreeCoinADBtnCB();
    void SettingBtnCB();
    void TaskBtnCB();
    void FightBtnCB() {}
    void SkinBtnCB();
    void MiniGameBtnCB();
    void ZoomTgeCB(bool value);

    // The first of the five level markers for the level id (1-based).
    static int FirstMarkerLevel(int levelId);
    // Amounts handed to the flight and not yet credited.
    float PendingCurrency(CurrencyType type) const;

protected:
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    struct Binding {
        eng::Ref<eng::Button> button;
        eng::Signal<>::Id id;
    };

    static constexpr int kTaskBadgeTag = 1;

    void FindWidgets();
    void BindButtons();
    void InitTaskBadge();
    void DropTaskBadge();
    RedPointNode::CallBack TaskBadgeCallBack();
    void InitItems();
    eng::Routine IInitTop();
    void InitOther();
    void InitLevels();
    void InitBottom();
    void QueueNewSkinOffer();
    void StartGame();
    void GrantTimeBuff();
    void RefreshGameTime();
    void OnCurrencyChange(EvtArgs args);
    void OnMainItemUp(EvtArgs args);
    void OnSkinChange(EvtArgs args);
    static void SetActive(const eng::Component* widget, bool active);

    std::vector<Binding> bindings_;
    CurrencyFlight flight_;
    eng::Signal<bool>::Id zoomListener_ = 0;
    int currencyOffset_ = 1;                       // order of the bar above the panel's
    bool currencyRaised_ = false;
    bool subscribed_ = false;
    bool started_ = false;
    bool freeCoinPaid_ = false;
};
