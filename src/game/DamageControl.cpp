/*
 * Runs the hit feedback as two independent countdowns advanced by Update. Init collects the
 * sprites and must come first for a flash to be visible; ShowDamage then starts a fade up that
 * chains into a fade down, and ApplyFade writes the result to the sprites. ShowUI needs no
 * sprites. Requests made during a pause are dropped, not queued.
 */
#include "game/DamageControl.h"

#include "core/GameExtension.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Resources.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "model/DataContral.h"
#include "present/Pool_OBJ.h"

#include <algorithm>

void DamageControl::Init(bool isUseNewMat) {
    IsUseNewMat = isUseNewMat;
    Renderers.clear();
    // Both lists are emptied before the search, so calling Init again does not add sprites twice,
    // and a missing "Model" leaves no sprites to flash.
    propertyBlocks.clear();
    eng::Transform* model = transform()->Find("Model");
    if (!model) {
        eng::Log::Warning("DamageControl '{}': no child \"Model\"", gameObject()->name());
        return;
    }
    // A missing damage material is logged by the resources; the sprites then flash on their own.
    std::shared_ptr<eng::Material> damage = eng::Resources::Get().LoadAsset<eng::Material>(DataContral::Config.DamageMat);
    for (eng::SpriteRenderer* r : model->gameObject()->GetComponentsInChildren<eng::SpriteRenderer>(true)) {
        if (damage) r->set_sharedMaterial(damage);
        if (isUseNewMat) {
            // Called for its effect: it gives the sprite its own material copy, made after the
            // damage material is set.
            r->material();
        } else {
            // Pushed in step with Renderers, as ApplyFade uses one index for both lists.
            propertyBlocks.emplace_back();
            r->GetPropertyBlock(propertyBlocks.back());
        }
        Renderers.emplace_back(r);
    }
}

void DamageControl::ShowUI(float damage, const glm::vec3& pos) {
    if (!CanShowUI()) return;
    Pool_OBJ::ShowTip(GameExtension::ToNumString(damage, 0), pos, 1.0f);
    UITime = kPause;
}

void DamageControl::ShowDamage() {
    if (!CanShowMat()) return;
    MatTime = kPause;
    // Up and down take 0.2 s each, 0.4 s together, which fits into the 0.5 s pause that keeps
    // Update fading.
    SetScaleChange(0, 1, kFadeStep, [this] { SetScaleChange(1, 0, kFadeStep, nullptr); });
}

float DamageControl::FadeValue() const {
    const float fade = std::clamp(Scale, 0.0f, 1.0f);
    // Sprites with their own material copy peak at half strength.
    return IsUseNewMat ? fade * 0.5f : fade;
}

void DamageControl::SetScaleChange(float from, float to, float duration, std::function<void()> cb) {
    OldScale = from;
    TargetScale = to;
    TimeValue = duration;
    // The inverse is stored for Update, so duration must not be zero.
    TimeScale = 1.0f / duration;
    ChangeCB = std::move(cb);
}

void DamageControl::Update() {
    const float dt = eng::Time::deltaTime();
    // Counts down like the flash's pause, so a later hit shows its number again.
    if (UITime > 0) UITime = std::max(0.0f, UITime - dt);
    if (MatTime <= 0) return;
    MatTime = std::max(0.0f, MatTime - dt);
    if (TimeValue > 0) {
        TimeValue -= dt;
        // Blends by the share of time left. Fading 0 to 1 over 0.2 s, after 0.05 s: 0.15 * 5 =
        // 0.75, so Scale = 1 - 0.75 = 0.25.
        Scale = TargetScale + (OldScale - TargetScale) * std::clamp(TimeValue * TimeScale, 0.0f, 1.0f);
        if (TimeValue <= 0.01f) {
            TimeValue = 0;
            Scale = TargetScale;
            // The callback is taken out before it runs, because it calls SetScaleChange, which
            // assigns ChangeCB again.
            if (auto cb = std::exchange(ChangeCB, nullptr)) cb();
        }
    }
    ApplyFade();
}

void DamageControl::ApplyFade() {
    const float fade = FadeValue();
    for (std::size_t i = 0; i < Renderers.size(); ++i) {
        eng::SpriteRenderer* r = Renderers[i].get();
        // Skipping a sprite that is gone, instead of erasing it, keeps the indices of the two
        // lists matched.
        if (!r) continue;
        if (IsUseNewMat) {
            r->material()->SetFloat("_Fade", fade);
        } else {
            propertyBlocks[i].SetFloat("_Fade", fade);
            r->SetPropertyBlock(propertyBlocks[i]);
        }
    }
}
