/*
 * Places a rectangle from its anchors, pivot, offset and size within the parent's rectangle. The
 * setters store a value and call Relayout, which writes the local position and goes on to the
 * children if the rectangle changed. In the other direction, OnTransformChanged folds moves made
 * directly on the transform back into the anchored position. placed_ remembers the last position
 * both sides agree on, and applying_ keeps layout from reacting to its own writes.
 */
#include "engine/RectTransform.h"

#include "engine/GameObject.h"

namespace eng {

// placed_ is copied so that OnTransformChanged can recognise a copy that kept its local values;
// layoutParent_ and mask_ belong to the original's place and are left out.
RectTransform::RectTransform(const RectTransform& other)
    : Transform(other),
      anchorMin_(other.anchorMin_),
      anchorMax_(other.anchorMax_),
      pivot_(other.pivot_),
      anchoredPosition_(other.anchoredPosition_),
      sizeDelta_(other.sizeDelta_),
      rect_(other.rect_),
      placed_(other.placed_) {}

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    // Raycasters filter graphics by layer, so a widget made in code joins its panel's layer.
    if (parent) go->set_layer(parent->gameObject()->layer());
    return go->AddComponent<RectTransform>();
}

Rect RectTransform::ParentRect() const {
    // Under a plain transform (or none) the parent's rectangle is an empty one at its origin.
    if (const auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect_;
    return {};
}

glm::vec2 RectTransform::AnchorReference(const Rect& pr) const {
    // The pivot picks the point between the anchors: a parent from -100 to 100 with anchors 0 and
    // 1 and pivot 0.5 gives 0.
    return pr.min() + pr.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::Relayout() {
    const Rect pr = ParentRect();
    layoutParent_ = parent();
    // With a parent 200 wide, anchors 0 and 1 and a sizeDelta of -20, the width is 180; pivot 0.5
    // then starts the rectangle at -90.
    const glm::vec2 size = pr.size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    const Rect r{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
    const glm::vec2 p = AnchorReference(pr) + anchoredPosition_;
    placed_ = p;
    if (glm::vec2(localPosition()) != p) {
        applying_ = true;
        set_localPosition({p, localPosition().z});
        applying_ = false;
    }
    // Children depend on this rectangle, not on where it sits, so a pure move ends here.
    if (r == rect_) return;
    rect_ = r;
    for (Transform* c : children()) {
        if (auto* rc = dynamic_cast<RectTransform*>(c)) rc->Relayout();
    }
}

void RectTransform::OnTransformChanged() {
    if (applying_) return;
    const glm::vec2 local(localPosition());
    if (parent() != layoutParent_) {
        // Moved keeping the world position (SetParent's default): the anchored position follows.
        // Moved keeping its local values (an instantiated copy): placed again from the anchors.
        if (local != placed_) anchoredPosition_ = local - AnchorReference(ParentRect());
        Relayout();
        return;
    }
    if (local != placed_) {
        // Only the offset changes: a move from 10 to 25 adds 15, and the size stays.
        anchoredPosition_ += local - placed_;
        placed_ = local;
    }
}

void RectTransform::OnParentChanged() {
    // Skipped when OnTransformChanged has already laid this out under the new parent.
    if (parent() != layoutParent_) Relayout();
}

void RectTransform::set_anchorMin(const glm::vec2& v) {
    anchorMin_ = v;
    Relayout();
}

void RectTransform::set_anchorMax(const glm::vec2& v) {
    anchorMax_ = v;
    Relayout();
}

void RectTransform::SetAnchors(const glm::vec2& min, const glm::vec2& max) {
    anchorMin_ = min;
    anchorMax_ = max;
    Relayout();
}

void RectTransform::set_pivot(const glm::vec2& v) {
    pivot_ = v;
    Relayout();
}

void RectTransform::set_anchoredPosition(const glm::vec2& v) {
    anchoredPosition_ = v;
    Relayout();
}

void RectTransform::set_sizeDelta(const glm::vec2& v) {
    sizeDelta_ = v;
    Relayout();
}

void RectTransform::set_offsetMin(const glm::vec2& v) {
    // Moves the min corner and holds the max corner. With pivot 0.25, a shift of 8 takes 8 off the
    // size and moves the pivot point by 6.
    const glm::vec2 shift = v - offsetMin();
    sizeDelta_ -= shift;
    anchoredPosition_ += shift * (glm::vec2(1.0f) - pivot_);
    Relayout();
}

void RectTransform::set_offsetMax(const glm::vec2& v) {
    // The mirror case holds the min corner: the same shift and pivot add 8 to the size and move
    // the pivot point by 2.
    const glm::vec2 shift = v - offsetMax();
    sizeDelta_ += shift;
    anchoredPosition_ += shift * pivot_;
    Relayout();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    // Solves Relayout's size formula for sizeDelta: 150 wanted in a parent of 200 with anchors 0
    // and 1 gives -50.
    sizeDelta_[i] = size - ParentRect().size()[i] * (anchorMax_[i] - anchorMin_[i]);
    Relayout();
}

std::array<glm::vec3, 4> RectTransform::GetLocalCorners() const {
    const glm::vec2 lo = rect_.min(), hi = rect_.max();
    // Bottom left, top left, top right, bottom right; GetWorldCorners keeps this order.
    return {glm::vec3(lo.x, lo.y, 0), glm::vec3(lo.x, hi.y, 0), glm::vec3(hi.x, hi.y, 0), glm::vec3(hi.x, lo.y, 0)};
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    std::array<glm::vec3, 4> c = GetLocalCorners();
    const glm::mat4& m = localToWorldMatrix();
    for (glm::vec3& p : c) p = glm::vec3(m * glm::vec4(p, 1.0f));
    return c;
}

}  // namespace eng
