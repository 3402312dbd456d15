#pragma once
#include "config/ConfigEnums.h"
#include "core/EvtDispatcher.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

namespace eng {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace eng
class EquipItemModel;

// One worn slot of the equipment screen, on a node with a Button: "ShowInfo" (grade background,
// slot badge, icon, rank) while a piece is worn, else the empty frame with the slot's "Name". A
// tap opens the worn piece's detail panel; an empty slot takes no tap.
class ShowEquipItem : public eng::Component {
public:
    eng::Ref<eng::RectTransform> BackGroundListTra;  // "ShowInfo/BackGroundList"
    eng::Ref<eng::RectTransform> TypeTra;            // "ShowInfo/Type"
    eng::Ref<eng::RectTransform> ShowInfoTra;        // "ShowInfo"
    eng::Ref<eng::Text> NameTmp;                     // "Name"
    eng::Ref<eng::Image> ItemIconImg;                // "ShowInfo/ItemIcon"
    eng::Ref<eng::Text> LvTmp;                       // "ShowInfo/Lv"
    EquipItemModel* Model = nullptr;                 // the worn piece, or none
    ::EquipType MyType{};

    ShowEquipItem() = default;
    ShowEquipItem(const ShowEquipItem&) = default;
    ~ShowEquipItem() override;

    void Init(::EquipType type);
    // Shows piece (null: nothing worn).
    void Show(EquipItemModel* piece);

protected:
    void OnDestroy() override;
    void OnInstantiated(const eng::CloneMap& map) override;

private:
    void FindParts();
    void Listen(bool on);
    void RefreshLv();
    void OnCurrentEquipChange(EvtArgs args);
    void OnEquipValueChange(EvtArgs args);
    void BtnCB();

    eng::Ref<eng::Button> button_;
    eng::Signal<>::Id click_ = 0;
    bool found_ = false;
    bool listening_ = false;
};
