#pragma once
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "engine/Tween.h"
#include "ui/BasePanel.h"

#include <string_view>

namespace eng {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace eng
class ADButton;

// The results screen of every main-mode and tutorial game. It pays coins for the size progress
// reached (at least GameReward::kMinimumCoins), moves the world to the next level once the
// target size was reached, adds a quarter to the wing bar (handing over to "NewWingPanel" when
// the bar is full), then shows the damage and the reward and offers to multiply the reward with
// the video "double" while a pointer swings over a x2..x5 scale. Either choice pays through the
// main screen's coin flight, and 2 s later the main scene is loaded again.
//
// One choice per screen: once the video is requested or the plain reward taken nothing else is
// taken, and a video answer that comes after the screen went pays nothing.
class CompletePanel : public BasePanel {
public:
    static constexpr std::string_view kTypeName{"CompletePanel"};
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr std::string_view kPlacement{"double"};
    static constexpr std::string_view kNewWingPanel{"NewWingPanel"};
    static constexpr float kWingStep = 0.25f;      // per finished game
    static constexpr int kRewardIcons = 15;
    static constexpr float kCloseSeconds = 2.0f;   // longer than the coin flight (1.1 s)
    static constexpr float kLoadSeconds = 1.5f;
    static constexpr float kSwingDegrees = 90.0f;  // the pointer swings over -90..90
    static constexpr float kSwingSeconds = 1.2f;   // one way

    eng::Ref<eng::RectTransform> RootTra;          // "Root"
    eng::Ref<eng::Image> MaskImg;                  // "Mask": blocks input while set
    eng::Ref<eng::Image> SkinImg;                  // "Root/Skin": the wing-progress block
    eng::Ref<eng::Image> BlackSkinImg;             // "Root/Skin/BlackSkin"
    eng::Ref<eng::Image> ShowSkinImg;              // "Root/Skin/ShowSkin": fill = wing progress
    eng::Ref<eng::Text> SkinProgressTmp;           // "Root/Skin/SkinProgress"
    eng::Ref<eng::Image> MainImg;                  // "Root/Main": the result block
    eng::Ref<eng::RectTransform> HurtTra;          // "Root/Main/Hurt"
    eng::Ref<eng::Text> HurtValueTmp;              // "Root/Main/Hurt/HurtValue"
    eng::Ref<eng::RectTransform> RewardTra;        // "Root/Main/Reward"
    eng::Ref<eng::Text> RewardValueTmp;            // "Root/Main/Reward/RewardValue"
    eng::Ref<eng::RectTransform> OtherTra;         // "Root/Main/Other": the button row
    eng::Ref<::ADButton> ADButtonBtn;              // "Root/Main/Other/ADButton"
    eng::Ref<eng::Text> MultipleNum;               // ".../ADButton/MultipleReward"
    eng::Ref<eng::Image> MultipleImg;              // "Root/Main/Other/Multiple": the scale
    eng::Ref<eng::RectTransform> PointTra;         // "Root/Main/Other/Multiple/Point"
    eng::Ref<eng::Button> CloseBtn;                // "Root/Main/Other/Close"
    eng::Ref<eng::RectTransform> SkinUnlockTra;    // "Root/Main/Other/SkinUnlock"
    eng::Ref<eng::Text> SkinNumTmp;                // ".../SkinUnlock/SkinNum"
    eng::Ref<eng::Image> SkinIconImg;              // ".../SkinUnlock/SkinIcon"

    float EulerAngles = 0;   // the pointer's deviation from upright, degrees
    bool IsFinish = false;   // a choice was made: the multiple is frozen
    float Money = 0;         // the plain reward
    float MultipleMoney = 0; // Money x the multiple under the pointer

    void Init() override;
    void Close() override;
    // The result block; also called by the new-wing screen when it closes. Runs once.
    void InitMain();
    // Pays num coins through the main screen's coin flight (at once without the main screen).
    void GetReward(float num);
    void ADButtonBtnCB();
    void CloseBtnCB() override;

    // The multiple for a pointer at local angle z (degrees, any turn): 5 within 20 degrees of
    // upright, 4 within 47, 3 within 70, else 2.
    static int MultipleAt(float z);
    int Multiple() const { return multiple_; }
    bool IsVideoPending() const { return videoPending_; }

protected:
    void Update() override;

private:
    eng::Routine IInitWing();
    eng::Routine IInitMain();
    // The row slides up from 100 units below while it fades in; the caller goes on after 0.25 s.
    eng::Routine IShowMove(eng::RectTransform* row);
    eng::Routine IClose();
    void ShowNextSkin();
    // Adds this game's quarter to the wing bar, once; whether the bar is full.
    bool StoreWing();
    // The new-wing screen, or the result block at once while there is none.
    void OpenNewWing();
    void StartSwing();
    void StopSwing();
    void RefreshMultiple();
    void OnVideo(bool watched);
    // The closing routine, once.
    void StartClose();
    // Closes the results, the HUD and the main screen, raises the loading bar and loads the main
    // scene.
    static void ReloadMain();

    float expProgress_ = 0;
    int multiple_ = 0;
    bool mainStarted_ = false;
    bool videoPending_ = false;
    bool closing_ = false;
    bool wingDue_ = false;  // the quarter is being counted and not stored yet
    eng::Tween swing_;
    eng::Ref<eng::Button> adButton_;
    eng::Signal<>::Id adClick_ = 0;
    eng::Signal<>::Id closeClick_ = 0;
};
