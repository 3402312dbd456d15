#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

namespace eng {
class Button;
class GameObject;
class Text;
}  // namespace eng
class SkinRoot;

// One entry of the runner's skin picker: the skin's icon and name, a lock while the runner has
// not earned it, and the selection marker on the worn one. A click asks the picker to select it.
class SkinItemCom : public eng::Component {
public:
    eng::Ref<eng::Button> Btn;            // its own button
    eng::Ref<eng::GameObject> Lock;       // "Lock"
    eng::Ref<eng::GameObject> Icon;       // "Icon"
    eng::Ref<eng::GameObject> GreyIcons;  // "GreyIcons": the icon darkened, while locked
    eng::Ref<eng::GameObject> Select;     // "Select"
    eng::Ref<eng::Text> NameTxt;          // "Name"
    eng::Ref<eng::Text> InfoTxt;          // "Info"
    int Index = 0;                        // position in the skin table

    void Init(int index, SkinRoot* root);
    void OnClick();
    void ChangeState(bool isSelect);
    bool IsUnlocked() const;
    // The entry stops taking clicks.
    void Hide();

protected:
    void OnDestroy() override;

private:
    eng::Ref<SkinRoot> root_;
    eng::Signal<>::Id click_ = 0;
};
