#pragma once
#include "engine/Ref.h"
#include "engine/Signal.h"
#include "ui/BasePanel.h"

#include <string_view>

namespace eng {
class Button;
class Transform;
class VideoPlayer;
}  // namespace eng

// The how-to-play clip at the start of the tutorial game. It plays the shipped clip kClipFile on
// "Root/Video Player" and offers "Root/OK" kOkDelay seconds of game time after it opened, whatever
// the clip did (a missing or broken clip is logged and the panel shows without it). OK is the only
// way out; closing ends the clip with the panel.
class VideoPanel : public BasePanel {
public:
    static constexpr std::string_view kTypeName{"VideoPanel"};
    std::string_view TypeName() const override { return kTypeName; }
    // In the folder of shipped files (the resource root), in our own clip format.
    static constexpr std::string_view kClipFile{"Tutorial.sfv"};
    static constexpr float kOkDelay = 4.0f;

    eng::Ref<eng::Transform> RootTra;        // "Root"
    eng::Ref<eng::Button> OKBtn;             // "Root/OK", hidden until kOkDelay has passed
    eng::Ref<eng::VideoPlayer> videoPlayer;  // on "Root/Video Player"

    void Init() override;
    void CloseBtnCB() override;
    void Close() override;

private:
    eng::Signal<>::Id okClick_ = 0;
};
