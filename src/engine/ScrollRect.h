#pragma once
#include "engine/Component.h"
#include "engine/PointerHandler.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/Signal.h"

#include <glm/glm.hpp>

namespace eng {

class RectTransform;

// Drags its content, a child of the viewport, along the allowed axes, kept within bounds (also
// after the content changed size): the content never leaves a gap inside the viewport while it
// is larger than it, and a smaller one stays at the viewport's top left. After a flick it glides
// on and slows down (unscaled time, so lists move while the game is paused). The normalized
// position is 0..1 per axis, (0, 1) at the top left. A RectMask2D on the viewport clips the content (templates add it).
class ScrollRect : public Component, public PointerHandler {
public:
    ScrollRect() = default;
    ScrollRect(const ScrollRect& other);

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;  // speed kept after one second
    Signal<glm::vec2> onValueChanged;

    glm::vec2 normalizedPosition() const;
    void set_normalizedPosition(glm::vec2 position);
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void set_verticalNormalizedPosition(float v);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    void set_horizontalNormalizedPosition(float v);
    glm::vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = glm::vec2(0.0f); }

    bool TakesPointer(PointerEventType type) const override;
    void OnPointer(PointerEventType type, PointerEventData& data) override;
    void OnInstantiated(const CloneMap& map) override;
    void LateUpdate() override;

protected:
    void OnDisable() override;

private:
    // The content's rectangle and the viewport's, both in the viewport's space.
    bool Bounds(Rect& contentBounds, Rect& viewBounds) const;
    // The move that brings the content back within bounds on the allowed axes.
    glm::vec2 Overshoot() const;
    // Moves the content to anchored position p, kept within bounds on the allowed axes.
    void MoveContent(glm::vec2 p);
    void ReportIfMoved();

    glm::vec2 velocity_{0.0f};
    glm::vec2 pointerStart_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 prevPosition_{0.0f};
    glm::vec2 reported_{-1.0f};
    bool dragging_ = false;
};

}  // namespace eng
