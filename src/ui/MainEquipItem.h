#pragma once
#include "config/ConfigEnums.h"
#include "core/EvtDispatcher.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

#include <optional>
#include <string>

namespace eng {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace eng
class EquipItemModel;

// One piece's tile, on a node with a Button: its grade background and slot badge, its icon, and
// either its rank and card progress ("Show") or the locked look ("Lock"); "Equip" marks the worn
// piece. Only owned pieces can be tapped: a tap opens the piece's detail panel. The tile follows
// the piece's rank and its slot's worn piece through the bus.
class MainEquipItem : public eng::Component {
public:
    eng::Ref<eng::RectTransform> BackGroundListTra;  // "BackGroundList": a child per grade
    eng::Ref<eng::RectTransform> TypeTra;            // "Type" ("TypeColorList", "TypeIcon")
    eng::Ref<eng::Image> ItemIconImg;                // "ItemIcon"
    eng::Ref<eng::RectTransform> ShowTra;            // "Show"
    eng::Ref<eng::RectTransform> EquipTra;           // "Equip": the worn mark
    eng::Ref<eng::RectTransform> LockTra;            // "Lock"
    eng::Ref<eng::Image> ProgressImg;                // "Show/Progress"
    eng::Ref<eng::Text> LvTmp;                       // "Show/Lv"
    eng::Ref<eng::Image> LockItemIconImg;            // "Lock/LockItemIcon"
    eng::Ref<eng::Image> TypeColorImg;               // "Lock/TypeColor"
    eng::Ref<eng::Image> LockTypeIconImg;            // "Lock/LockTypeIcon"
    eng::Ref<eng::Image> ProgressValueImg;           // "Show/Progress/ProgressValue"
    eng::Ref<eng::Image> ProgressFullImg;            // "Show/Progress/ProgressFull"
    eng::Ref<eng::Text> ScaleTmp;                    // "Show/Progress/Scale"
    EquipItemModel* Model = nullptr;

    MainEquipItem() = default;
    MainEquipItem(const MainEquipItem&) = default;
    ~MainEquipItem() override;

    // Shows model (again, for a tile that changes piece) and follows it.
    void Init(EquipItemModel* model);
    void RefreshState();
    void RefreshEquip();
    bool IsOwned() const;

    // Shows only the child of parent at index (none when index is outside).
    static void ShowOnlyChild(eng::Transform* parent, int index);
    // The slot an OnCurrentEquipChange carries; nothing for another argument.
    static std::optional<::EquipType> SlotArg(EvtArgs args);
    // Sets the sprite at path on image (logged by the resources when missing).
    static void SetIcon(eng::Image* image, const std::string& path);

protected:
    void OnDestroy() override;
    // A copy finds its own parts and listens for itself.
    void OnInstantiated(const eng::CloneMap& map) override;

private:
    void FindParts();
    void Listen(bool on);
    void OnCurrentEquipChange(EvtArgs args);
    void OnEquipValueChange(EvtArgs args);
    void BtnCB();

    eng::Ref<eng::Button> button_;
    eng::Signal<>::Id click_ = 0;
    bool found_ = false;
    bool listening_ = false;
};
