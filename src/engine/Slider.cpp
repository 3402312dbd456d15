/*
 * Keeps a value within a range and shows it through the anchors of a fill and a handle. Pointer
 * input becomes a fraction of the track in UpdateDrag, then a value through set_normalizedValue,
 * and Set clamps, rounds, redraws and notifies. Press and hover looks come from Selectable, which
 * gets the events not handled here.
 */
#include "engine/Slider.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/RectTransformUtility.h"

#include <algorithm>
#include <cmath>

namespace eng {

Slider::Slider(const Slider& other)
    : Selectable(other),
      fillRect(other.fillRect),
      handleRect(other.handleRect),
      direction_(other.direction_),
      min_(other.min_),
      max_(other.max_),
      value_(other.value_),
      whole_(other.whole_) {}

void Slider::OnInstantiated(const CloneMap& map) {
    Selectable::OnInstantiated(map);
    fillRect = map.Map(fillRect.get());
    handleRect = map.Map(handleRect.get());
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

// Index into vectors: 0 for x, 1 for y.
int Slider::axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
bool Slider::reversed() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }

void Slider::set_direction(Direction d) {
    direction_ = d;
    UpdateVisuals();
}

void Slider::set_minValue(float v) {
    min_ = v;
    Set(value_, true);
    // Set returns early when the value stays the same, yet its place in the range has moved: 5 is
    // halfway in 0..10 but a quarter of the way in 0..20.
    UpdateVisuals();
}

void Slider::set_maxValue(float v) {
    max_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::set_wholeNumbers(bool on) {
    whole_ = on;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // An empty range reads as 0 instead of dividing by zero.
    if (std::abs(max_ - min_) < 1e-9f) return 0.0f;
    return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::set_normalizedValue(float t) { set_value(min_ + (max_ - min_) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::Set(float v, bool notify) {
    // A ratio over nothing (0 / 0) reads as the empty bar rather than spreading NaN into the layout.
    if (std::isnan(v)) v = min_;
    // std::clamp needs its bounds in order, so they are sorted in case the minimum is above the
    // maximum.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (whole_) v = std::round(v);
    // An unchanged value neither redraws nor notifies, so a listener that writes the same value
    // back does not loop.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    const int a = axis();
    // Mirrored for reversed directions: at 0.3 a left-to-right fill spans 0..0.3 and a
    // right-to-left one 0.7..1.
    const float t = reversed() ? 1.0f - normalizedValue() : normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        glm::vec2 lo = fill->anchorMin(), hi = fill->anchorMax();
        lo[a] = 0.0f;
        hi[a] = 1.0f;
        // A filled image keeps the full span and shows the value by its fill amount, which takes
        // the unmirrored fraction.
        if (auto* image = fill->gameObject()->GetComponent<Image>(); image && image->type() == Image::Type::Filled) {
            image->set_fillAmount(normalizedValue());
        } else if (reversed()) {
            lo[a] = t;
        } else {
            hi[a] = t;
        }
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.get()) {
        glm::vec2 lo = handle->anchorMin(), hi = handle->anchorMax();
        // Both anchors meet at one point, so the handle moves along the track without stretching
        // on this axis.
        lo[a] = hi[a] = t;
        handle->SetAnchors(lo, hi);
    }
}

bool Slider::TakesPointer(PointerEventType type) const {
    return type == PointerEventType::InitializePotentialDrag || type == PointerEventType::Drag || Selectable::TakesPointer(type);
}

void Slider::OnPointer(PointerEventType type, PointerEventData& data) {
    switch (type) {
    // Without the threshold even a small movement counts as a drag.
    case PointerEventType::InitializePotentialDrag: data.useDragThreshold = false; return;
    case PointerEventType::Drag:
        if (IsInteractable()) UpdateDrag(data);
        return;
    case PointerEventType::Down:
        Selectable::OnPointer(type, data);
        if (!IsInteractable()) return;
        // Grabbing the handle stores where it was hit, and UpdateDrag subtracts that, so the
        // handle does not jump under the pointer. A press elsewhere has no offset and moves the
        // value there at once.
        offset_ = glm::vec2(0.0f);
        if (const RectTransform* handle = handleRect.get();
            handle && RectTransformUtility::RectangleContainsScreenPoint(*handle, data.position, data.pressEventCamera)) {
            RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, data.position, data.pressEventCamera, offset_);
        } else {
            UpdateDrag(data);
        }
        return;
    default: Selectable::OnPointer(type, data);
    }
}

void Slider::UpdateDrag(const PointerEventData& data) {
    // The track is the handle's parent (or the fill's), else the slider itself.
    const Transform* t = handleRect ? handleRect->parent() : fillRect ? fillRect->parent() : transform();
    const auto* area = dynamic_cast<const RectTransform*>(t);
    glm::vec2 local;
    if (!area || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, data.position, data.pressEventCamera, local)) return;
    const int a = axis();
    const Rect& r = area->rect();
    // A track without size has no fraction to compute, and the division below needs a positive
    // one.
    if (r.size()[a] <= 0.0f) return;
    // On a track from -100 to 100, a pointer at 50 with no offset gives 150 / 200 = 0.75, or 0.25
    // when reversed. Points beyond the ends count as the ends.
    float f = std::clamp((local[a] - offset_[a] - r.min()[a]) / r.size()[a], 0.0f, 1.0f);
    set_normalizedValue(reversed() ? 1.0f - f : f);
}

}  // namespace eng
