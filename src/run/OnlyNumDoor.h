#pragma once
#include "engine/Color.h"
#include "run/TriggerItem.h"

namespace eng {
class Image;
class Text;
}  // namespace eng

// A door that only shows a number; its owner sets the value and switches it on or off (grey).
class OnlyNumDoor : public TriggerItem {
public:
    BaseDoorType DoorType = BaseDoorType::Level;
    eng::Ref<eng::Text> Num;
    int Value = 0;
    eng::Ref<eng::Image> DoorColor;
    eng::Color Green{10 / 255.0f, 1.0f, 0.0f, 1.0f};
    eng::Color Red{125 / 255.0f, 125 / 255.0f, 125 / 255.0f, 1.0f};

    OnlyNumDoor() { ItemType = TriggerType::Door; }
    OnlyNumDoor(const OnlyNumDoor&) = default;

    void Awake() override;
    void Init(int value);
    void SetState(bool state);
    virtual void RefreshUI();

protected:
    void OnRunnerEnter(eng::Collider* /*other*/) override {}
};
