#include "present/ButtonHelper.h"

#include "core/GameSupport.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "model/DataContral.h"
#include "present/AudioControl.h"

namespace {
constexpr int kShineTag = 0;
constexpr float kPunch = -0.2f;
constexpr float kPunchSeconds = 0.15f;
}  // namespace

void ButtonHelper::Awake() {
    Btn = gameObject()->GetComponent<eng::Button>();
    Img = gameObject()->GetComponent<eng::Image>();
    State = Btn ? Btn->interactable() : false;
}

void ButtonHelper::Start() {
    if (!IsHasLight) return;
    eng::Image* img = Img.get();
    if (!img) {
        eng::Log::Warning("ButtonHelper {}: a shining button needs an image", gameObject()->name());
        return;
    }
    // Each button its own copy, so one button's shine does not switch another's.
    const std::string& path = DataContral::Config.LightMat;
    if (auto light = eng::Resources::Get().LoadAsset<eng::Material>(path)) {
        img->set_material(std::make_shared<eng::Material>(*light));
    } else {
        img->set_material(eng::Material::Make("Light", eng::Material::Kind::Sprite));
    }
    auto* renderer = gameObject()->GetComponent<eng::Renderer>();
    currMaterial = renderer && renderer->sharedMaterial() ? renderer->sharedMaterial() : img->material();
    SetShine(State);
    // Every frame, so a button that becomes usable shines at once, not some frames later.
    GameSupport::OnUpdate.Add(EvtListener(this, kShineTag, [this](EvtArgs) { OnFreeUpdate(); }));
    registered_ = true;
}

void ButtonHelper::OnDestroy() {
    if (registered_) GameSupport::OnUpdate.Remove(EvtListener(this, kShineTag, nullptr));
    registered_ = false;
}

void ButtonHelper::OnFreeUpdate() {
    eng::Button* btn = Btn.get();
    if (!btn || btn->interactable() == State) return;
    State = btn->interactable();
    SetShine(State);
}

void ButtonHelper::SetShine(bool on) {
    if (!currMaterial) return;
    if (on) {
        currMaterial->EnableKeyword(ShineKeyword);
    } else {
        currMaterial->DisableKeyword(ShineKeyword);
    }
    if (eng::Image* img = Img.get()) img->SetVerticesDirty();
}

void ButtonHelper::Show() {
    if (IsChangeSize) {
        // A press during the last punch starts from the resting size, so quick taps do not shrink it.
        eng::Tweens::Complete(transform());
        eng::DOPunchScale(transform(), glm::vec3(kPunch), kPunchSeconds, 1, 0.0f);
    }
    if (IsShowSFX) {
        if (AudioControl* audio = AudioControl::Inst()) audio->ShowSFX(ClickSound);
    }
}
