#pragma once
#include "core/EvtDispatcher.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

#include <string>

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng
class ADButton;
class BaseItemModel;
class LongPressButton;

// One upgrade item in a list: its name, level and price, a level-up button that repeats while
// held, and a rewarded-video button that grants one free level while the price cannot be paid.
// The widget's own object is the level-up button (a LongPressButton, added when the node has
// none); its parts are the children "ADButton", "Name", "Lv", "Info", "Value", "Max", "Icon" and
// "Consume". After a video level the video button stays away for kADLockSeconds.
class BaseItemCom : public eng::Component {
public:
    static constexpr float kADLockSeconds = 30.0f;

    int Index = 0;
    eng::Ref<LongPressButton> Btn;
    eng::Ref<eng::Button> ADButtonBtn;
    eng::Ref<ADButton> ADButtonCom;
    eng::Ref<eng::Text> NameTmp;
    eng::Ref<eng::Text> LvTmp;
    eng::Ref<eng::Text> InfoTmp;
    eng::Ref<eng::Text> ValueTmp;
    eng::Ref<eng::Text> MaxTmp;
    eng::Ref<eng::Image> IconImg;
    eng::Ref<eng::Text> ConsumeTmp;
    bool ShowAD = true;    // the video button may be offered (not within 30 s of a video level)
    bool IsWaitAD = false; // the video button has been offered and not withdrawn since
    BaseItemModel* ItemModel = nullptr;  // owned by the world's models

    // Shows itemModel and binds the buttons; call once.
    virtual void Init(BaseItemModel* itemModel);
    // One level up, paid (when the price can be paid) or free; nothing at the maximum.
    void AddLV(bool ifConsume);
    virtual void AddLVCB() {}
    virtual std::string ValueStr() const;
    // Every part from the item; args (an item-up event's) naming another item changes nothing.
    virtual void RefreshUI(EvtArgs args = {});
    // The rewarded video for one free level.
    void ADBtnCB();

    // The video placement of an item id: "size", "gametime", "exp"; empty for any other.
    static std::string ItemName(int id);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnCurrencyChange(EvtArgs args);
    void LockAD();
    void SetADShown(bool shown);

    eng::Signal<>::Id click_ = 0;
    eng::Signal<>::Id adClick_ = 0;
    bool subscribed_ = false;
    bool videoPending_ = false;
};
