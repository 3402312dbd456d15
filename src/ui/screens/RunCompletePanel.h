#pragma once
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "ui/BasePanel.h"

#include <string_view>

namespace eng {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace eng

// The runner's results: won or lost, and the runner skin bar, which every finished run fills by
// a tenth (a full bar hands over to the new-runner-skin offer, which calls InitMain when it
// closes). A won run moves to the next runner level and pays the boss's coins through the start
// screen's currency flight. The result's button reloads the runner scene.
class RunCompletePanel : public BasePanel {
public:
    static constexpr std::string_view kTypeName{"RunCompletePanel"};
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr float kSkinStep = 0.1f;  // per finished run
    static constexpr int kRewardIcons = 15;
    static constexpr float kLoadSeconds = 1.5f;

    eng::Ref<eng::RectTransform> RootTra;   // "Root"
    eng::Ref<eng::Image> SkinImg;           // "Root/Skin": the skin-progress block
    eng::Ref<eng::RectTransform> WinTra;    // "Root/Win"
    eng::Ref<eng::RectTransform> FailTra;   // "Root/Fail"
    eng::Ref<eng::Image> BlackSkinImg;      // "Root/Skin/BlackSkin": the next skin, dark
    eng::Ref<eng::Image> ShowSkinImg;       // "Root/Skin/ShowSkin": filled to the bar
    eng::Ref<eng::Text> SkinProgressTmp;    // "Root/Skin/SkinProgress"
    eng::Ref<eng::Button> WinBtn;           // "Root/Win/Win"
    eng::Ref<eng::Button> FailBtn;          // "Root/Fail/Fail"
    eng::Ref<eng::Text> RewardTmp;          // "Root/Win/Reward/Value": the coins paid

    bool IsWin = false;
    float Reward = 0;  // coins paid for a won run

    void Init() override;
    void Close() override;
    // Shows the result's button; also called by the new-runner-skin offer when it closes. Once.
    void InitMain();
    // Closes the runner's screens and reloads the runner scene.
    void CloseBtnCB() override;

private:
    eng::Routine ISkin();
    // Adds this run's tenth to the bar, once; whether the bar is full.
    bool StoreSkinStep();
    void OpenNewSkin();
    void PayReward();

    bool mainShown_ = false;
    bool skinDue_ = false;
    bool closing_ = false;
    eng::Signal<>::Id winClick_ = 0;
    eng::Signal<>::Id failClick_ = 0;
};
