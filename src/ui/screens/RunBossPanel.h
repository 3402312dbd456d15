#pragma once
#include "engine/PointerEventData.h"
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "ui/BasePanel.h"

#include <string_view>

namespace eng {
class Button;
class EventTrigger;
class Image;
class RectTransform;
class Text;
}  // namespace eng
class ProgressUI;

// The runner's boss stage: the boss's health, the units left to spit and the attack area
// (holding it makes the runner's slime spit). Each landed unit takes MaxProgress / MaxUnitNum off
// the health, so only a run that reached the target size can bring the boss down; that win
// (boss death, then the run ends as won) happens once.
class RunBossPanel : public BasePanel {
public:
    static constexpr std::string_view kTypeName{"RunBossPanel"};
    std::string_view TypeName() const override { return kTypeName; }

    eng::Ref<eng::Image> BossHPImg;            // "Root/BossHP"
    eng::Ref<eng::RectTransform> RootTra;      // "Root"
    eng::Ref<eng::Image> TipImg;               // "Root/Tip"
    eng::Ref<eng::RectTransform> AttackRootTra;  // "Root/AttackRoot"
    eng::Ref<eng::Button> FireBtn;             // "Root/AttackRoot/Fire": the attack area
    eng::Ref<eng::Text> UnitNumTmp;            // "Root/AttackRoot/UnitNum"
    eng::Ref<eng::RectTransform> HandTra;      // "Root/AttackRoot/Hand"
    eng::Ref<ProgressUI> BossHP;               // the health bar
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

private:
    void RefreshHealth();

    bool won_ = false;
    eng::Ref<eng::EventTrigger> attackArea_;
    eng::Signal<>::Id fireClick_ = 0;
    eng::Signal<eng::PointerEventData&>::Id downId_ = 0;
    eng::Signal<eng::PointerEventData&>::Id upId_ = 0;
};
