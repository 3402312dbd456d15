#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

#include <vector>

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng
class SkinItemCom;

// The runner's skin picker on its start screen: one entry per skin, made from the hidden
// template entry. Skins the runner has earned can be worn; the choice is kept in the runner's
// progress and put on the runner's slime at once.
class SkinRoot : public eng::Component {
public:
    eng::Ref<eng::Text> TitleTmp;             // "Title"
    eng::Ref<eng::Image> ViewportImg;         // "Scroll View/Viewport"
    eng::Ref<eng::RectTransform> ContentTra;  // "Scroll View/Viewport/Content"
    // The parts of the template entry.
    eng::Ref<eng::Image> SelectImg;
    eng::Ref<eng::Image> IconImg;
    eng::Ref<eng::Image> LockImg;
    eng::Ref<eng::Text> NameTxt;
    eng::Ref<eng::Text> InfoTxt;
    std::vector<eng::Ref<SkinItemCom>> SkinItems;
    eng::Ref<eng::RectTransform> BaseItem;    // "Scroll View/Viewport/Content/ColorItem", hidden

    void Init();
    // Selects the skin at index: stored and worn, unless it is worn already (isInit: always).
    // A skin the runner has not earned is refused.
    void SelectItem(int index, bool isInit);
    void RefreshAllItem();

private:
    void ClearItems();
};
