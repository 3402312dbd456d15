#pragma once
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/PointerHandler.h"
#include "engine/Ref.h"

namespace eng {

class Graphic;

// Base of the widgets the player presses (buttons, toggles, sliders): interactable or not, and a
// look per state, by default a tint of the target graphic (the graphic on its own object unless
// set). A widget that is not interactable still takes the pointer, so nothing behind it reacts.
class Selectable : public Component, public PointerHandler {
public:
    enum class Transition : std::uint8_t { None, ColorTint };
    enum class SelectionState : std::uint8_t { Normal, Highlighted, Pressed, Disabled };
    struct ColorBlock {
        Color normalColor{1.0f};
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        float colorMultiplier = 1.0f;
    };

    Selectable() = default;
    Selectable(const Selectable& other);

    Transition transition = Transition::ColorTint;
    Ref<Graphic> targetGraphic;

    const ColorBlock& colors() const { return colors_; }
    void set_colors(const ColorBlock& colors);
    bool interactable() const { return interactable_; }
    void set_interactable(bool on);
    // Interactable, enabled and active.
    bool IsInteractable() const;
    // The pointer went down on it and has not come up, interactable or not (a hold counts on it).
    bool isPointerDown() const { return pressed_; }
    SelectionState currentSelectionState() const { return state_; }

    bool TakesPointer(PointerEventType type) const override;
    void OnPointer(PointerEventType type, PointerEventData& data) override;
    void OnInstantiated(const CloneMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Shows a state: tints the target graphic. Called when the state changes (press, hover,
    // interactable, enabled) and when interactable is set. Widgets that follow their own states
    // (greying out decorations on Normal and Disabled) override it and call this first.
    virtual void DoStateTransition(SelectionState state);

private:
    void Evaluate(bool force);

    ColorBlock colors_;
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    bool shown_ = false;  // a state has been shown since it was enabled
    SelectionState state_ = SelectionState::Normal;
};

}  // namespace eng
