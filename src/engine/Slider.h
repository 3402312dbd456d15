#pragma once
#include "engine/Selectable.h"
#include "engine/Signal.h"

#include <glm/glm.hpp>

namespace eng {

class RectTransform;

// A value between minValue and maxValue that the player drags. The fill rectangle stretches to
// the value along the direction (or, when it is a filled Image, fills that far); the handle sits
// at the value. Pressing the track jumps there; pressing the handle drags it from where it was
// taken.
class Slider : public Selectable {
public:
    enum class Direction : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Slider() = default;
    Slider(const Slider& other);

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Signal<float> onValueChanged;

    Direction direction() const { return direction_; }
    void set_direction(Direction d);
    float minValue() const { return min_; }
    void set_minValue(float v);
    float maxValue() const { return max_; }
    void set_maxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void set_wholeNumbers(bool on);
    float value() const { return value_; }
    // Clamped to the range (and rounded with wholeNumbers; NaN is minValue); reports a change.
    void set_value(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void set_normalizedValue(float t);

    bool TakesPointer(PointerEventType type) const override;
    void OnPointer(PointerEventType type, PointerEventData& data) override;
    void OnInstantiated(const CloneMap& map) override;

protected:
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& data);
    int axis() const;
    bool reversed() const;

    Direction direction_ = Direction::LeftToRight;
    float min_ = 0.0f;
    float max_ = 1.0f;
    float value_ = 0.0f;
    bool whole_ = false;
    glm::vec2 offset_{0.0f};  // where the handle was taken, in its own space
};

}  // namespace eng
