/*
 * Offers a runner skin for a video, plays the entrance of the offer and then resumes the results
 * screen. Init() binds the buttons, puts the skin on the showcase and starts IEnter(), which
 * brings the elements in one after another. The video's answer arrives in OnVideo(), which unlocks
 * and saves before closing; the No button closes without a change. Both ways meet in CloseBtnCB(),
 * and the flags videoPending_ and closing_ keep the two from overlapping.
 */
#include "ui/screens/NewRunSkinPanel.h"

#include "core/GameExtension.h"
#include "engine/Button.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/RawImage.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/Tweens.h"
#include "engine/WidgetLookup.h"
#include "model/DataContral.h"
#include "model/RunGameModel.h"
#include "present/ShowContral.h"
#include "ui/ADButton.h"
#include "ui/UIRoot.h"
#include "ui/screens/RunCompletePanel.h"
#include "ui/screens/ScreenTemplates.h"

#include <string>

namespace {

eng::RectTransform* NewRunSkinRect(const eng::Component* c) {
    return c ? dynamic_cast<eng::RectTransform*>(c->transform()) : nullptr;
}

}  // namespace

void NewRunSkinPanel::Init() {
    BasePanel::Init();
    using eng::WidgetLookup;
    const eng::Transform& t = *transform();
    adButton_ = WidgetLookup::Find<eng::Button>(t, "Root/ADButton");
    RootTra = WidgetLookup::Find<eng::RectTransform>(t, "Root");
    TitleTmp = WidgetLookup::Find<eng::Text>(t, "Root/Title");
    IconRImg = WidgetLookup::Find<eng::RawImage>(t, "Root/Icon");
    NoBtn = WidgetLookup::Find<eng::Button>(t, "Root/No");
    if (adButton_) {
        ADButtonBtn = ScreenTemplates::Widget<ADButton>(*adButton_->gameObject());
        adClick_ = adButton_->onClick.AddListener([this] { ADButtonBtnCB(); });
    }
    if (NoBtn) noClick_ = NoBtn->onClick.AddListener([this] { NoBtnCB(); });
    const RunGameModel* run = DataContral::RunGame();
    if (ShowContral* show = ShowContral::Inst; show && run) {
        // The showcase is asked for one more than the next index, so index 0 shows 1.
        show->Show(run->NextWingIndex() + 1, -1);
        if (IconRImg) IconRImg->set_renderTexture(show->ShowTexture());
    }
    StartRoutine(IEnter());
}

eng::Routine NewRunSkinPanel::IEnter() {
    if (eng::Transform* bg = GameExtension::FindDescendant(transform(), "BackGround")) {
        if (auto* image = bg->gameObject()->GetComponent<eng::Image>()) {
            // The designed alpha is read before it is set to zero, because it is the value the
            // background fades back to.
            const float alpha = image->color().a;
            GameExtension::SetColora(image, 0.0f);
            eng::DOFloat(image, [image] { return image->color().a; }, [image](float a) { GameExtension::SetColora(image, a); },
                         alpha, 0.5f)
                .SetEase(eng::Ease::Linear);
        }
    }
    // A fade to 0 in 0 seconds hides the text and the buttons at once, while they stay active for
    // IShowMove() to fade in later.
    for (eng::RectTransform* element : {NewRunSkinRect(TitleTmp.get()), NewRunSkinRect(adButton_.get()), NewRunSkinRect(NoBtn.get())}) {
        if (element) GameExtension::SetColorFade(element->gameObject(), 0.0f, 0.0f);
    }
    if (IconRImg) IconRImg->gameObject()->SetActive(false);
    co_await eng::Seconds(0.3f);
    co_await IShowMove(NewRunSkinRect(TitleTmp.get()));
    if (IconRImg) {
        IconRImg->gameObject()->SetActive(true);
        eng::DOPunchScale(IconRImg->transform(), glm::vec3(0.2f), 0.4f, 2, 1.0f);
    }
    // This wait equals the length of the icon's punch, so the video button starts to rise when the
    // icon has settled. Without an icon the pause remains.
    co_await eng::Seconds(0.4f);
    co_await IShowMove(NewRunSkinRect(adButton_.get()));
    co_await IShowMove(NewRunSkinRect(NoBtn.get()));
}

eng::Routine NewRunSkinPanel::IShowMove(eng::RectTransform* element) {
    if (!element) co_return;
    // The resting height is read before the element is lowered, since it is the tween's target:
    // one resting at 40 starts at -60 and returns to 40. The move takes 0.4 s but the wait is 0.25
    // s, so consecutive elements overlap by about 0.15 s.
    const float y = element->localPosition().y;
    GameExtension::SetLocalY(element, y - 100.0f);
    eng::DOLocalMoveY(element, y, 0.4f);
    GameExtension::SetColorFade(element->gameObject(), 1.0f, 0.4f);
    co_await eng::Seconds(0.25f);
}

void NewRunSkinPanel::ADButtonBtnCB() {
    if (videoPending_ || closing_ || !ADButtonBtn) return;
    videoPending_ = true;
    ADButtonBtn->ShowRewardAD(std::string(kPlacement), [self = eng::Ref<NewRunSkinPanel>(this)](bool watched) {
        if (self) self->OnVideo(watched);  // an offer that went unlocks nothing
    });
}

void NewRunSkinPanel::OnVideo(bool watched) {
    // Cleared on a refusal too, so the player can ask for the video again or decline.
    videoPending_ = false;
    if (!watched || closing_) return;
    if (RunGameModel* run = DataContral::RunGame()) {
        run->UnlockWing();
        DataContral::SaveData();
    }
    CloseBtnCB();
}

void NewRunSkinPanel::NoBtnCB() {
    // Declining is ignored while a video is out, so its answer still finds the offer open.
    if (videoPending_) return;
    CloseBtnCB();
}

void NewRunSkinPanel::CloseBtnCB() {
    // Only the first call gets past this flag, so the results screen's InitMain() is not started
    // twice from here.
    if (closing_) return;
    closing_ = true;
    UIRoot* ui = UIRoot::Inst;
    if (!ui) return;
    ui->Close<NewRunSkinPanel>(true);
    if (RunCompletePanel* results = ui->Get<RunCompletePanel>()) results->InitMain();
}

void NewRunSkinPanel::Close() {
    if (adButton_) adButton_->onClick.RemoveListener(adClick_);
    if (NoBtn) NoBtn->onClick.RemoveListener(noClick_);
    adButton_ = nullptr;
    NoBtn = nullptr;
    if (ShowContral* show = ShowContral::Inst) show->HideAll();
    BasePanel::Close();
}
