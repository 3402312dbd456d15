#pragma once
#include "engine/PointerEventData.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "ui/BasePanel.h"

namespace eng {
class Button;
class EventTrigger;
class Image;
class RectTransform;
class Text;
}  // namespace eng
class BasePlayer;
class ProgressUI;

// What the main game's and the runner's boss-stage HUDs share: the boss's health, the number of
// eaten units left to spit, and the attack area (holding it makes the slime spit). Every spat unit
// that lands takes MaxProgress / MaxUnitNum off the health, so only a slime that reached the
// level's target size can win; the win (boss death, then the game ends as won) happens once.
class BaseBossPanel : public BasePanel {
public:
    eng::Ref<eng::Image> BossHPImg;            // "Root/BossHP"
    eng::Ref<ProgressUI> BossHP;               // its bar
    eng::Ref<eng::RectTransform> RootTra;      // "Root"
    eng::Ref<eng::Image> TipImg;               // "Root/Tip"
    eng::Ref<eng::Button> FireBtn;             // "Root/AttackRoot/Fire": the attack area
    eng::Ref<eng::Text> UnitNumTmp;            // "Root/AttackRoot/UnitNum"
    eng::Ref<eng::RectTransform> HandTra;      // "Root/AttackRoot/Hand"
    int MaxUnitNum = 0;
    int FinishNum = 0;
    float MaxProgress = 0;

    void Init() override;
    void Close() override;

    void RefreshUnitNum();
    void AddFinishNum();
    void HideTip();
    void OnPointerDown();
    void OnPointerUp();
    void FireBtnCB() {}

    // 1 - MaxProgress x FinishNum / MaxUnitNum, or 1 with nothing to spit.
    float Health() const;

protected:
    // The slime spitting at this boss, or null once its game has gone.
    virtual BasePlayer* StagePlayer() const = 0;
    // The game HUD's size progress as the stage opens.
    virtual float StageProgress() const = 0;
    // The boss is down: it dies and the game ends as won.
    virtual void Win() = 0;

private:
    void RefreshHealth();

    bool won_ = false;
    eng::Ref<eng::EventTrigger> attackArea_;
    eng::Signal<>::Id fireClick_ = 0;
    eng::Signal<eng::PointerEventData&>::Id downId_ = 0;
    eng::Signal<eng::PointerEventData&>::Id upId_ = 0;
};
