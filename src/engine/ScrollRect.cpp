/*
 * Turns pointer drags and leftover flick speed into moves of the content's anchored position.
 * Pointer events and LateUpdate both go through MoveContent, which places the content and then
 * corrects it by Overshoot; ReportIfMoved then tells listeners if the normalized position changed.
 * BeginDrag records the start points that Drag needs, and EndDrag leaves velocity_ in place for
 * LateUpdate to glide on. Bounds supplies the measurements and makes the geometry a no-op when the
 * references are unusable.
 */
#include "engine/ScrollRect.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/RectTransformUtility.h"
#include "engine/Time.h"

#include <cmath>

namespace eng {

// Copies settings only: a copy starts at rest, with no drag under way and no listeners.
ScrollRect::ScrollRect(const ScrollRect& other)
    : Component(other),
      content(other.content),
      viewport(other.viewport),
      horizontal(other.horizontal),
      vertical(other.vertical),
      inertia(other.inertia),
      decelerationRate(other.decelerationRate) {}

void ScrollRect::OnInstantiated(const CloneMap& map) {
    content = map.Map(content.get());
    viewport = map.Map(viewport.get());
}

bool ScrollRect::Bounds(Rect& contentBounds, Rect& viewBounds) const {
    const RectTransform* c = content.get();
    const RectTransform* v = viewport.get();
    // The content must be a direct child of the viewport, since its local position is read as
    // viewport space. On failure the output rectangles stay untouched, so callers must check the
    // result.
    if (!c || !v || c->parent() != v) return false;
    const glm::vec2 scale(c->localScale());
    const glm::vec2 at(c->localPosition());
    contentBounds = Rect::MinMax(at + c->rect().min() * scale, at + c->rect().max() * scale);
    viewBounds = v->rect();
    return true;
}

glm::vec2 ScrollRect::Overshoot() const {
    Rect cb, vb;
    if (!Bounds(cb, vb)) return glm::vec2(0.0f);
    // Keep the viewport covered; a smaller content keeps to the top left.
    glm::vec2 shift(0.0f);
    // Example on y: viewport 0..100, content -150..50. The content is larger and its top lies 50
    // short, so the shift is +50. Larger content can leave a gap on one side at most, hence the
    // else-if chain.
    for (int a = 0; a < 2; ++a) {
        if (!(a == 0 ? horizontal : vertical)) continue;
        if (cb.size()[a] <= vb.size()[a]) {
            shift[a] = a == 0 ? vb.min().x - cb.min().x : vb.max().y - cb.max().y;
        } else if (cb.min()[a] > vb.min()[a]) {
            shift[a] = vb.min()[a] - cb.min()[a];
        } else if (cb.max()[a] < vb.max()[a]) {
            shift[a] = vb.max()[a] - cb.max()[a];
        }
    }
    return shift;
}

void ScrollRect::MoveContent(glm::vec2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    const glm::vec2 start = c->anchoredPosition();
    if (!horizontal) p.x = start.x;
    if (!vertical) p.y = start.y;
    c->set_anchoredPosition(p);
    // Overshoot measures the content where it now stands, so the move comes first and the
    // correction second. An axis that had to be corrected loses its speed, which ends a glide at
    // the edge.
    const glm::vec2 shift = Overshoot();
    if (shift != glm::vec2(0.0f)) {
        c->set_anchoredPosition(c->anchoredPosition() + shift);
        for (int a = 0; a < 2; ++a)
            if (shift[a] != 0.0f) velocity_[a] = 0.0f;
    }
}

glm::vec2 ScrollRect::normalizedPosition() const {
    Rect cb, vb;
    if (!Bounds(cb, vb)) return glm::vec2(0.0f);
    glm::vec2 n;
    for (int a = 0; a < 2; ++a) {
        const float room = cb.size()[a] - vb.size()[a];
        // Content 300 tall in a viewport of 100 has 200 of room; with its bottom 150 below the
        // viewport's, this gives 0.75. Without room the answer is the top left, (0, 1), and
        // nothing is divided by zero.
        n[a] = room > 1e-4f ? (vb.min()[a] - cb.min()[a]) / room : (a == 0 ? 0.0f : 1.0f);
    }
    return glm::clamp(n, glm::vec2(0.0f), glm::vec2(1.0f));
}

void ScrollRect::set_normalizedPosition(glm::vec2 n) {
    Rect cb, vb;
    if (!Bounds(cb, vb)) return;
    glm::vec2 p = content->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
        const float room = cb.size()[a] - vb.size()[a];
        // Inverse of normalizedPosition: finds where the content's minimum edge belongs and adds
        // the difference to the anchored position.
        if (room > 0.0f) p[a] += (vb.min()[a] - std::clamp(n[a], 0.0f, 1.0f) * room) - cb.min()[a];
    }
    StopMovement();
    MoveContent(p);
    ReportIfMoved();
}

void ScrollRect::set_verticalNormalizedPosition(float v) { set_normalizedPosition({normalizedPosition().x, v}); }
void ScrollRect::set_horizontalNormalizedPosition(float v) { set_normalizedPosition({v, normalizedPosition().y}); }

bool ScrollRect::TakesPointer(PointerEventType type) const {
    return type == PointerEventType::InitializePotentialDrag || type == PointerEventType::BeginDrag || type == PointerEventType::Drag ||
           type == PointerEventType::EndDrag;
}

void ScrollRect::OnPointer(PointerEventType type, PointerEventData& data) {
    RectTransform* v = viewport.get();
    RectTransform* c = content.get();
    if (!v || !c) return;
    glm::vec2 local;
    const bool onPlane = RectTransformUtility::ScreenPointToLocalPointInRectangle(*v, data.position, data.pressEventCamera, local);
    switch (type) {
    case PointerEventType::InitializePotentialDrag: StopMovement(); break;
    case PointerEventType::BeginDrag:
        if (!onPlane) return;
        dragging_ = true;
        pointerStart_ = local;
        contentStart_ = c->anchoredPosition();
        prevPosition_ = contentStart_;
        break;
    case PointerEventType::Drag: {
        if (!dragging_ || !onPlane) return;
        // Measured from the start of the drag rather than the last event, so after being pulled
        // past an edge the content lines up with the pointer again.
        MoveContent(contentStart_ + (local - pointerStart_));
        ReportIfMoved();
        break;
    }
    case PointerEventType::EndDrag: dragging_ = false; break;
    default: break;
    }
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    StopMovement();
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    const float dt = Time::unscaledDeltaTime();
    // The blend weight is dt * 10, capped at 1: a frame of 0.016 s takes 16% of the newest speed.
    if (dragging_) {
        // The flick speed follows the finger, and fades while it holds still.
        if (dt > 0.0f) velocity_ = glm::mix(velocity_, (content->anchoredPosition() - prevPosition_) / dt, std::min(1.0f, dt * 10.0f));
        prevPosition_ = content->anchoredPosition();
        return;
    }
    if (!inertia || dt <= 0.0f || glm::length(velocity_) < 1.0f) {
        velocity_ = glm::vec2(0.0f);
        // Content that shrank or grew (a list refilled) is brought back within bounds.
        if (const glm::vec2 shift = Overshoot(); shift != glm::vec2(0.0f)) {
            content->set_anchoredPosition(content->anchoredPosition() + shift);
            ReportIfMoved();
        }
        return;
    }
    // Raising the rate to dt makes the slowdown independent of frame rate: 0.135 over half a
    // second keeps about 0.37 of the speed.
    velocity_ *= std::pow(decelerationRate, dt);
    MoveContent(content->anchoredPosition() + velocity_ * dt);
    ReportIfMoved();
}

void ScrollRect::ReportIfMoved() {
    const glm::vec2 n = normalizedPosition();
    if (n == reported_) return;
    // Stored before the listeners run, so one that sets the same position again does not cause
    // another report. The initial -1 lies outside 0..1, so the first call reports.
    reported_ = n;
    onValueChanged.Invoke(n);
}

}  // namespace eng
