#pragma once
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/BasePanel.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace eng {
class Image;
class Sprite;
class Text;
class Transform;
}  // namespace eng

// The unlock of a bottom-bar button: the feature's icon under a lock that shakes and falls away,
// the title and name pop up, and the icon flies down onto the button, kSeconds in all. Then the
// panel closes and calls cb.
//
//     UIRoot::Inst->Add<UnlockNewPanel>()->Init("装备", iconSprite, button->transform(), [=] { ... });
class UnlockNewPanel : public BasePanel {
public:
    static constexpr std::string_view kTypeName{"UnlockNewPanel"};
    std::string_view TypeName() const override { return kTypeName; }
    static constexpr std::string_view kSound{"许多弹窗"};
    static constexpr float kSeconds = 0.2f + 1.4f + 1.0f + 1.0f;

    eng::Ref<eng::Transform> RootTra;   // "Root"
    eng::Ref<eng::Image> IconImg;       // "Root/Icon"
    eng::Ref<eng::Image> LockIconImg;   // "Root/LockIcon"
    eng::Ref<eng::Transform> InfoTra;   // "Root/Info"
    eng::Ref<eng::Text> NameTmp;        // "Root/Info/Name"
    eng::Ref<eng::Transform> TitleTra;  // "Root/Title"

    void Init() override;
    // Starts the animation; pos is where the icon flies to (it may go meanwhile: the icon then
    // stays where it is).
    void Init(std::string name, std::shared_ptr<eng::Sprite> icon, eng::Transform* pos, std::function<void()> cb);
    void CloseBtnCB() override;

private:
    eng::Routine IUnlock(eng::Ref<eng::Transform> pos, std::function<void()> cb);
};
