#pragma once
#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Ref.h"

#include <memory>

namespace eng {
class Button;
class Image;
}  // namespace eng

// Press feedback on a button: a quick press-in punch and the click sound, and for buttons that
// shine when usable, a shine that follows the button's interactable state.
class ButtonHelper : public eng::Component {
public:
    static constexpr const char* ClickSound = "所有UI按钮点击";
    static constexpr const char* ShineKeyword = "SHINE_ON";

    bool IsChangeSize = true;
    bool IsShowEffect = true;
    bool IsShowSFX = true;
    bool IsHasLight = false;
    eng::Ref<eng::Button> Btn;
    eng::Ref<eng::Image> Img;
    bool State = false;  // the interactable state last shown
    std::shared_ptr<eng::Material> currMaterial;

    // Called by UITool on every press of this button.
    void Show();
    // Switches the shine when the interactable state changed since the last look.
    void OnFreeUpdate();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void SetShine(bool on);
    bool registered_ = false;
};
