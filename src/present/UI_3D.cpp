/*
 * Turns the player's touch into one pickup call and a watched video into a reward call. Awake
 * finds the widgets and listens to the ad button, and OnEnable clears State so the object can be
 * picked up again when it is reused. The hooks are shared by all pickups, and Run warns when one
 * is not set.
 */
#include "present/UI_3D.h"

#include "engine/Button.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/WidgetLookup.h"
#include "ui/ADButton.h"

void UI_3D::ResetHooks() {
    OnPicked = nullptr;
    OnClockReward = nullptr;
}

void UI_3D::Run(const std::function<void()>& hook, const char* what) {
    if (hook) {
        hook();
    } else {
        eng::Log::Warning("UI_3D: nothing handles {}", what);
    }
}

void UI_3D::Awake() {
    const eng::Transform& t = *transform();
    Show = eng::WidgetLookup::Find(t, "Show");
    UI = eng::WidgetLookup::Find(t, "UI");
    Model = eng::WidgetLookup::Find(t, "Model");
    // The leading :: is needed because the member ADButton hides the class of that name here.
    ADButton = eng::WidgetLookup::Find<::ADButton>(t, "UI/Root/ADButton");
    if (eng::Button* btn = ADButton ? ADButton->gameObject()->GetComponent<eng::Button>() : nullptr)
        clickId_ = btn->onClick.AddListener([this] { OnVideoBtn(); });
    if (eng::Transform* ui = UI.get()) ui->gameObject()->SetActive(false);
}

void UI_3D::OnEnable() {
    State = false;
    if (eng::Transform* show = Show.get()) show->set_localScale(glm::vec3(1.0f));
    if (eng::Transform* ui = UI.get()) ui->set_localScale(glm::vec3(0.0f));
}

void UI_3D::OnDestroy() {
    ::ADButton* ad = ADButton.get();
    // The listener captures this, so it must not outlive the component.
    if (eng::Button* btn = ad ? ad->gameObject()->GetComponent<eng::Button>() : nullptr) btn->onClick.RemoveListener(clickId_);
    clickId_ = 0;
}

void UI_3D::OnTriggerEnter(eng::Collider* other) {
    // Once per appearance: the slime may touch it again before the clock is gone.
    if (!other || other->gameObject()->layer() != PlayerLayer || State) return;
    // Set before the hook runs, so a touch that arrives during the hook is ignored.
    State = true;
    Run(OnPicked, "the clock pickup");
}

void UI_3D::OnVideoBtn() {
    ::ADButton* ad = ADButton.get();
    if (!ad) return;
    eng::Ref<UI_3D> self(this);
    ad->ShowRewardAD(UI_3DTypeName(type), [self](bool watched) {
        // Gone while the video played (the game ended): nothing left to reward.
        UI_3D* pickup = self.get();
        if (!watched || !pickup || pickup->type != UI_3DType::Clock) return;
        Run(OnClockReward, "the clock's video reward");
    });
}
