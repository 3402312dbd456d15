#pragma once
#include "engine/Component.h"
#include "engine/MaterialPropertyBlock.h"
#include "engine/Ref.h"

#include <glm/vec3.hpp>

#include <functional>
#include <vector>

namespace eng {
class SpriteRenderer;
}

// Hit feedback of a sprite body: a white flash ("_Fade" up and back over 0.4 s, at most one per
// 0.5 s) on every sprite under "Model", and a floating damage number at most every 0.5 s.
class DamageControl : public eng::Component {
public:
    static constexpr float kPause = 0.5f;  // between two flashes, and between two numbers
    static constexpr float kFadeStep = 0.2f;

    bool IsUseNewMat = false;
    std::vector<eng::Ref<eng::SpriteRenderer>> Renderers;
    float UITime = 0;
    float MatTime = 0;
    float Scale = 0;
    float OldScale = 0;
    float TargetScale = 0;
    float TimeValue = 0;
    float TimeScale = 0;
    std::function<void()> ChangeCB;
    std::vector<eng::MaterialPropertyBlock> propertyBlocks;

    // Gives every sprite under "Model" the damage material: a copy each with isUseNewMat, else
    // the shared one with a property block per sprite.
    void Init(bool isUseNewMat);
    void ShowUI(float damage, const glm::vec3& pos);
    void ShowDamage();
    bool CanShowUI() const { return UITime == 0; }
    bool CanShowMat() const { return MatTime == 0; }
    // The "_Fade" each sprite gets for the current Scale.
    float FadeValue() const;

    void Update() override;

private:
    void SetScaleChange(float from, float to, float duration, std::function<void()> cb);
    void ApplyFade();
};
