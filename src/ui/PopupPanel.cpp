/*
 * Adds opening effects and tap-to-close to BasePanel. Init plays the sound, hooks the background
 * button to CloseBtnCB, fades the dimmer in and optionally punches the root; Close undoes the hook
 * before the base closes.
 */
#include "ui/PopupPanel.h"

#include "engine/Image.h"
#include "engine/Tweens.h"
#include "engine/WidgetLookup.h"
#include "present/AudioControl.h"

void PopupPanel::Init() {
    BasePanel::Init();
    if (AudioControl* audio = AudioControl::Inst()) audio->ShowSFX(kOpenSound, 0, 1);

    const eng::Transform& self = *transform();
    background_ = eng::WidgetLookup::Find<eng::Button>(self, "BackGround");
    if (background_) backgroundClick_ = background_->onClick.AddListener([this] { CloseBtnCB(); });

    if (auto* dimmer = eng::WidgetLookup::Find<eng::Image>(self, "BackGround")) {
        // The alpha set in the layout is the fade's target, so it must be read before the next
        // step zeroes it: a dimmer laid out at 0.7 goes from 0 to 0.7.
        const float alpha = dimmer->color().a;
        auto setAlpha = [dimmer](float a) {
            eng::Color c = dimmer->color();
            c.a = a;
            dimmer->set_color(c);
        };
        setAlpha(0.0f);
        eng::DOFloat(dimmer, [dimmer] { return dimmer->color().a; }, setAlpha, alpha, kFadeSeconds).SetEase(eng::Ease::Linear);
    }
    if (IsChangeSize) {
        if (eng::Transform* root = eng::WidgetLookup::Find(self, "Root")) {
            eng::DOPunchScale(root, glm::vec3(0.1f), 0.6f, 6, 1.0f);
        }
    }
}

void PopupPanel::Close() {
    if (background_) background_->onClick.RemoveListener(backgroundClick_);
    background_ = nullptr;
    backgroundClick_ = 0;
    BasePanel::Close();
}
