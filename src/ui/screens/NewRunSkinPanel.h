#pragma once
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Signal.h"
#include "ui/BasePanel.h"

#include <string_view>

namespace eng {
class Button;
class RawImage;
class RectTransform;
class Text;
}  // namespace eng
class ADButton;

// Offers the next runner skin for the rewarded video "runskin" once the runner skin bar is full.
// Declining keeps the bar full, so the next results offer it again. Either way the results
// screen below goes on when this one closes.
class NewRunSkinPanel : public BasePanel {
public:
    static constexpr std::string_view kTypeName{"NewRunSkinPanel"};
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr std::string_view kPlacement{"runskin"};

    eng::Ref<ADButton> ADButtonBtn;         // "Root/ADButton"
    eng::Ref<eng::RectTransform> RootTra;   // "Root"
    eng::Ref<eng::Text> TitleTmp;           // "Root/Title"
    eng::Ref<eng::RawImage> IconRImg;       // "Root/Icon": the offered skin on the showcase
    eng::Ref<eng::Button> NoBtn;            // "Root/No"

    void Init() override;
    void Close() override;
    void ADButtonBtnCB();
    void NoBtnCB();
    void CloseBtnCB() override;
    bool IsVideoPending() const { return videoPending_; }

private:
    eng::Routine IEnter();
    // Rises from 100 units below while fading in; the caller goes on after 0.25 s.
    eng::Routine IShowMove(eng::RectTransform* element);
    void OnVideo(bool watched);

    bool videoPending_ = false;
    bool closing_ = false;
    eng::Ref<eng::Button> adButton_;
    eng::Signal<>::Id adClick_ = 0;
    eng::Signal<>::Id noClick_ = 0;
};
