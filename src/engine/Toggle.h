#pragma once
#include "engine/Selectable.h"
#include "engine/Signal.h"

namespace eng {

class Graphic;

// An on/off switch: a click flips it while interactable. Its graphic (the check mark) is shown
// while it is on.
class Toggle : public Selectable {
public:
    Toggle() = default;
    Toggle(const Toggle& other);

    Ref<Graphic> graphic;
    Signal<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Reports the new value when it changes.
    void set_isOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    bool TakesPointer(PointerEventType type) const override;
    void OnPointer(PointerEventType type, PointerEventData& data) override;
    void OnInstantiated(const CloneMap& map) override;

protected:
    void OnEnable() override;

private:
    void ShowMark();

    bool isOn_ = false;
};

}  // namespace eng
