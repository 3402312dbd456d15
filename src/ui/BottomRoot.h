#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

#include <glm/vec2.hpp>

#include <array>
#include <string_view>

namespace eng {
class Button;
class Canvas;
class Image;
class RectTransform;
}  // namespace eng
class BasePanel;

// The navigation bar along the bottom of the main screen: Other, Equip, Level, Evolution and
// Shop. Equip and Shop open their bottom screens (the equipment screen and the card draw) and
// grow into the highlighted look; pressing another button closes the open screen first. Pressing
// the highlighted button again, or one of the three without a screen, goes back to the main
// screen. Equip and Shop stay behind a notice while PlayerInfo.ShowEquipTutorial is set; the
// first main screen on the third level or later lifts it and announces Shop, then Equip (ShowNew).
//
// The main screen puts it on its node "Bottom" (a canvas of its own) and calls Init.
class BottomRoot : public eng::Component {
public:
    static constexpr std::string_view kEquipPanel{"EquipPanel"};
    static constexpr std::string_view kExtractCardsPanel{"ExtractCardsPanel"};
    static constexpr std::string_view kLockNotice{"通过第二个节点后开启"};
    static constexpr std::string_view kClickSound{"点击按钮音效"};
    static constexpr float kSwitchSeconds = 0.25f;
    static constexpr float kIconY = 116.0f;
    static constexpr float kShowIconY = 190.0f;
    static constexpr float kChainDelay = 0.5f;  // between the Shop and the Equip announcements
    static constexpr int kUnlockLevel = 3;      // the level (id) past the second stage

    enum class Btn { Other, Equip, Level, Evolution, Shop };
    static constexpr int kBtnCount = 5;

    eng::Ref<eng::RectTransform> BtnsTra;  // "Btns"
    eng::Ref<eng::Button> OtherBtn, EquipBtn, LevelBtn, EvolutionBtn, ShopBtn;
    eng::Ref<eng::Image> BtnsImg;          // "Btns"
    eng::Ref<eng::RectTransform> LockTra;  // "Lock": a blocker over the whole bar
    eng::Ref<BasePanel> CurrentPanel;      // the bottom screen now open
    eng::Ref<eng::Button> CurrentBtn;      // its button

    eng::Color Hide = eng::Color(112, 112, 112, 255) / 255.0f;   // a locked button
    eng::Color Normal = eng::Color(39, 60, 112, 255) / 255.0f;   // an idle one
    eng::Color Show = eng::Color(100, 128, 163, 255) / 255.0f;   // the selected one
    glm::vec2 NormalSize{200.0f, 256.0f};
    glm::vec2 ShowSize{320.0f, 320.0f};

    // Finds the buttons, takes the pointer above the bottom screens, binds the five buttons and
    // gives Equip and Shop the look the lock gives them.
    void Init();
    // The bar's canvas at the main screen's order + 2, with a raycaster of its own.
    void InitLayer();
    // Its canvas order for a main screen at mainLayer.
    void SetLayer(int mainLayer);
    void SetLockState(bool isLock);
    // Unlocked (Normal colour, no lock) or locked (Hide colour, lock shown) at the idle size.
    void SetBtnState(eng::Button* btn, bool state);
    // Grows into (or shrinks out of) the highlighted look, over kSwitchSeconds unless isFast.
    void SetShowState(bool isShow, eng::Button* btn, bool isFast);
    // Opens the bottom screen of that type name, closing the one open; the open one's own button
    // closes it.
    void BtnClick(std::string_view typeName);
    // Closes the open bottom screen: back to the main screen.
    void CloseCurrent();
    // The unlock announcement of Other (0), Equip (1) or Shop (4); Shop's chains Equip's.
    void ShowNew(int index);
    // On the third level or later, the first time: lifts the lock, saves, and queues the
    // announcements for when the main screen is on top.
    void UnlockOnArrival();

    void OtherBtnCB();
    void EquipBtnCB();
    void LevelBtnCB();
    void EvolutionBtnCB();
    void ShopBtnCB();

    eng::Button* GetBtn(Btn which) const;
    // The button of a bottom screen's type name; null for any other name.
    eng::Button* ButtonOf(std::string_view typeName) const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Unbind();
    void LockedOr(std::string_view typeName);
    // Places the buttons side by side from their current widths, centred, squeezed to the bar.
    void LayoutButtons();
    void Announced(eng::Button* btn, int index);

    std::array<eng::Signal<>::Id, kBtnCount> clickIds_{};
    eng::Ref<eng::Canvas> canvas_;
    bool sized_ = false;  // the sizes carry UIRoot's WidthScale
};
