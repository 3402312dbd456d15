#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng
class ADButton;
class BaseMiniGameModel;

// One side game on the side-game list: locked, it offers rewarded videos ("n / 3" still to
// watch); unlocked, its Enter button leaves the main mode for the side game's scene.
class MiniGameItem : public eng::Component {
public:
    static constexpr float kLoadSeconds = 1.5f;

    eng::Ref<ADButton> ADButtonBtn;   // "ADButton"
    eng::Ref<eng::Image> IconImg;     // "Icon"
    eng::Ref<eng::Text> NameTmp;      // "Name"
    eng::Ref<eng::Button> EnterBtn;   // "Enter"
    eng::Ref<eng::Text> ADScaleTmp;   // "ADButton/ADScale": the video counter
    BaseMiniGameModel* Model = nullptr;

    void Init(BaseMiniGameModel* model);
    void Refresh();
    void ADButtonBtnCB();
    void EnterBtnCB();
    // A video is on its way: the button takes no second request meanwhile.
    bool IsVideoPending() const { return videoPending_; }

protected:
    void OnDestroy() override;

private:
    void Unbind();
    void OnVideo(bool watched);

    bool videoPending_ = false;
    eng::Ref<eng::Button> adButton_;
    eng::Signal<>::Id adClick_ = 0;
    eng::Signal<>::Id enterClick_ = 0;
};
