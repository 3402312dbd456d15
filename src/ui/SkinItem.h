#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

#include <functional>
#include <string_view>

namespace eng {
class Button;
class Image;
class Text;
class Transform;
}  // namespace eng
class ADButton;
class SkinItemModel;

// One tile of the skin list: grade badge, name and icon; a lock with the games still to play
// while the skin is not yet available; the video counter while it is locked; the selection mark.
// The tile's own button wears an unlocked skin; the video button counts one video towards it.
// The screen hands the tile its selection step, which the tile calls for an unlocked skin.
class SkinItem : public eng::Component {
public:
    static constexpr std::string_view kPlacement{"skin"};

    eng::Ref<::ADButton> ADButtonBtn;     // "ADButton"
    eng::Ref<eng::Image> GradeIconImg;    // "GradeIcon"
    eng::Ref<eng::Image> IconImg;         // "Icon"
    eng::Ref<eng::Image> LockImg;         // "Lock"
    eng::Ref<eng::Text> NameTmp;          // "Name"
    eng::Ref<eng::Transform> SelectTra;   // "Select"
    eng::Ref<eng::Image> LockIconImg;     // "Lock/LockIcon"
    eng::Ref<eng::Text> LockInfoTmp;      // "Lock/LockInfo"
    eng::Ref<eng::Text> ADScaleTmp;       // the text under "ADButton"
    eng::Ref<eng::Button> Btn;            // the tile's own button
    SkinItemModel* Model = nullptr;       // owned by the world's skin model

    // Shows model and binds the buttons; select is the screen's selection of this tile.
    void Init(SkinItemModel* model, std::function<void(SkinItem&)> select);
    void Refresh();
    void BtnCB();
    void ADButtonBtnCB();
    bool IsVideoPending() const { return videoPending_; }

protected:
    void OnDestroy() override;

private:
    void Unbind();

    std::function<void(SkinItem&)> select_;
    eng::Ref<eng::Button> adButton_;
    eng::Signal<>::Id click_ = 0;
    eng::Signal<>::Id adClick_ = 0;
    bool videoPending_ = false;
};
