#pragma once
#include "engine/Rect.h"
#include "engine/Transform.h"

#include <array>
#include <string>

namespace eng {

class Canvas;
class Graphic;
class RectMask2D;

// A transform that places a rectangle inside its parent's rectangle. The anchors are fractions of
// the parent's rectangle (min corner, max corner): equal anchors pin a point, different ones
// stretch with the parent. The pivot is the fraction of this rectangle that sits at the anchored
// position and that it scales and turns about. The local position follows from these; setting the
// local position (a tween) moves the anchored position with it.
//
// Layout is kept current as values change: a rectangle whose size or pivot changed re-places its
// children at once, so nothing is laid out per frame.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };

    RectTransform() = default;
    RectTransform(const RectTransform& other);

    // A new object under parent (or a root of the active scene) whose transform is a RectTransform,
    // on its parent's layer.
    static RectTransform* Create(std::string name, Transform* parent = nullptr);

    const glm::vec2& anchorMin() const { return anchorMin_; }
    const glm::vec2& anchorMax() const { return anchorMax_; }
    const glm::vec2& pivot() const { return pivot_; }
    const glm::vec2& anchoredPosition() const { return anchoredPosition_; }
    const glm::vec2& sizeDelta() const { return sizeDelta_; }
    void set_anchorMin(const glm::vec2& v);
    void set_anchorMax(const glm::vec2& v);
    void SetAnchors(const glm::vec2& min, const glm::vec2& max);
    void set_pivot(const glm::vec2& v);
    void set_anchoredPosition(const glm::vec2& v);
    void set_sizeDelta(const glm::vec2& v);
    // The corners relative to the anchor corners: min corner minus the min anchor, likewise max.
    glm::vec2 offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
    glm::vec2 offsetMax() const { return anchoredPosition_ + sizeDelta_ * (glm::vec2(1.0f) - pivot_); }
    void set_offsetMin(const glm::vec2& v);
    void set_offsetMax(const glm::vec2& v);
    // Sets the size along one axis whatever the anchors (the size delta takes the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);

    // This rectangle in its own space: min corner relative to the pivot, and the size.
    const Rect& rect() const { return rect_; }
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec3, 4> GetLocalCorners() const;
    std::array<glm::vec3, 4> GetWorldCorners() const;

    // The widgets on this object that the canvas reads while walking its tree.
    Graphic* graphic() const { return graphic_; }
    Canvas* canvas() const { return canvas_; }
    RectMask2D* mask() const { return mask_; }

protected:
    void OnTransformChanged() override;
    void OnParentChanged() override;

private:
    friend class Graphic;
    friend class Canvas;
    friend class RectMask2D;

    Rect ParentRect() const;
    glm::vec2 AnchorReference(const Rect& parentRect) const;
    // Places this rectangle in its parent's, then its children when its own rectangle changed.
    void Relayout();

    glm::vec2 anchorMin_{0.5f};
    glm::vec2 anchorMax_{0.5f};
    glm::vec2 pivot_{0.5f};
    glm::vec2 anchoredPosition_{0.0f};
    glm::vec2 sizeDelta_{100.0f};
    Rect rect_{-50.0f, -50.0f, 100.0f, 100.0f};
    glm::vec2 placed_{0.0f};                  // the local position the layout last gave
    const Transform* layoutParent_ = nullptr;  // the parent that layout was computed against
    bool applying_ = false;
    Graphic* graphic_ = nullptr;
    Canvas* canvas_ = nullptr;
    RectMask2D* mask_ = nullptr;
};

}  // namespace eng
