/*
 * Starts the clip with OK hidden and lets a ToolManager delay reveal the button. A tap on OK goes
 * through CloseBtnCB to UIRoot; Close takes the listener off and stops the player before the base
 * class closes.
 */
#include "ui/screens/VideoPanel.h"

#include "core/ToolManager.h"
#include "engine/Button.h"
#include "engine/Resources.h"
#include "engine/VideoPlayer.h"
#include "engine/WidgetLookup.h"
#include "ui/UIRoot.h"
#include "ui/screens/ScreenTemplates.h"

void VideoPanel::Init() {
    BasePanel::Init();
    const eng::Transform& t = *transform();
    RootTra = eng::WidgetLookup::Find(t, "Root");
    OKBtn = eng::WidgetLookup::Find<eng::Button>(t, "Root/OK");
    if (OKBtn) {
        OKBtn->gameObject()->SetActive(false);
        okClick_ = OKBtn->onClick.AddListener([this] { CloseBtnCB(); });
    }
    if (eng::Transform* node = eng::WidgetLookup::Find(t, "Root/Video Player")) {
        videoPlayer = ScreenTemplates::Widget<eng::VideoPlayer>(*node->gameObject());
        videoPlayer->url = (eng::Resources::Get().root() / kClipFile).string();
        // Without a clip the panel shows without the picture; OK comes all the same.
        if (!videoPlayer->Play()) node->gameObject()->SetActive(false);
    }
    // The delay starts whether or not Play succeeded. OKBtn is tested when it ends, since Close
    // sets it to null.
    ToolManager::DoAction(kOkDelay, [this] {
        if (OKBtn) OKBtn->gameObject()->SetActive(true);
    }, this);
}

void VideoPanel::CloseBtnCB() {
    if (UIRoot::Inst) UIRoot::Inst->Close<VideoPanel>(true);
}

void VideoPanel::Close() {
    // The listener captures this, so it comes off while OKBtn still leads to the button.
    if (OKBtn) OKBtn->onClick.RemoveListener(okClick_);
    OKBtn = nullptr;
    if (videoPlayer) videoPlayer->Stop();
    BasePanel::Close();
}
