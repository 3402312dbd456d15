#pragma once
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "ui/BasePanel.h"

#include <string_view>
#include <vector>

namespace eng {
class Button;
class Graphic;
class Image;
class RawImage;
class RectTransform;
class Text;
class Transform;
}  // namespace eng
class ADButton;
struct WingData;

// The offer of the next wing when the results screen's wing bar is full: the wing in the preview,
// the level, game-time and experience bonuses of the current wing against the next (the first
// wing alone, in green), and the video "wing" that unlocks it. Declining keeps the bar full, so
// the next results screen offers it again. Closing hands the results screen back its result
// block.
//
// While the video is out the offer stays open, and an answer that comes after it went does
// nothing.
class NewWingPanel : public BasePanel {
public:
    static constexpr std::string_view kTypeName{"NewWingPanel"};
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr std::string_view kPlacement{"wing"};
    static constexpr float kSlideDistance = 100.0f;
    static constexpr float kSlideSeconds = 0.4f;
    static constexpr float kSlideGap = 0.25f;

    eng::Ref<::ADButton> ADButtonBtn;              // "Root/ADButton"
    eng::Ref<eng::RectTransform> RootTra;          // "Root"
    eng::Ref<eng::Text> TitleTmp;                  // "Root/Title"
    eng::Ref<eng::RawImage> IconRImg;              // "Root/Icon": the preview
    eng::Ref<eng::RectTransform> LVTra;            // "Root/LV"
    eng::Ref<eng::RectTransform> TimeTra;          // "Root/Time"
    eng::Ref<eng::RectTransform> EXPTra;           // "Root/EXP"
    eng::Ref<eng::Button> NoBtn;                   // "Root/No"
    eng::Ref<eng::Text> CurrentLvTmp;              // "Root/LV/CurrentLv"
    eng::Ref<eng::Text> NextLvTmp;                 // "Root/LV/NextLv"
    eng::Ref<eng::RectTransform> CurrentTimeTra;   // "Root/Time/CurrentTime"
    eng::Ref<eng::Text> NextTimeTmp;               // "Root/Time/NextTime"
    eng::Ref<eng::RectTransform> CurrentEXPTra;    // "Root/EXP/CurrentEXP"
    eng::Ref<eng::Text> NextEXPTmp;                // "Root/EXP/NextEXP"
    eng::Ref<eng::Text> CurrentEXPValueTmp;        // "Root/EXP/CurrentEXP/CurrentEXPValue"
    eng::Ref<eng::Text> NameTmp;                   // "Root/Time/CurrentTime/Name"
    eng::Ref<eng::Text> CurrentTimeValueTmp;       // "Root/Time/CurrentTime/CurrentTimeValue"

    void Init() override;
    void ADButtonBtnCB();
    void NoBtnCB();
    void CloseBtnCB() override { NoBtnCB(); }
    void Close() override;
    bool IsVideoPending() const { return videoPending_; }

    // A wing row's bonuses by position: game time first, experience second.
    static float TimeBonus(const WingData& wing);
    static float ExpBonus(const WingData& wing);

private:
    // A graphic of a part sliding in and the alpha its layout gives it: an invisible hit area stays
    // invisible after the fade-in.
    struct Fade {
        eng::Ref<eng::Graphic> graphic;
        float alpha = 1.0f;
    };
    // Makes every graphic under part transparent; what it was before.
    static std::vector<Fade> HidePart(const eng::Component* part);

    void FillTexts(int next);
    eng::Routine IEnter();
    // Up from kSlideDistance below its place while its graphics fade back to their alphas; the
    // caller goes on kSlideGap later.
    eng::Routine ISlideIn(eng::Transform* part, std::vector<Fade> fades);

    eng::Ref<eng::Button> adButton_;
    eng::Signal<>::Id adClick_ = 0;
    eng::Signal<>::Id noClick_ = 0;
    bool videoPending_ = false;
    bool taken_ = false;
};
