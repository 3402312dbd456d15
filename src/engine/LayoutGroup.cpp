#include "engine/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace eng {

void LayoutGroup::Gather(std::vector<Seen>& out) const {
    out.clear();
    for (const Transform* t : transform()->children()) {
        const auto* rt = dynamic_cast<const RectTransform*>(t);
        // A child destroyed this frame is gone from the line already: a list refilled in one
        // frame is laid out without gaps.
        if (rt && rt->gameObject()->activeSelf() && !rt->gameObject()->IsDestroyPending()) out.push_back({rt, rt->rect().size()});
    }
}

void LayoutGroup::LateUpdate() {
    const auto* self = dynamic_cast<const RectTransform*>(transform());
    if (!self) return;
    Gather(scratch_);
    if (scratch_ != seen_ || self->rect().size() != seenSize_) Rebuild();
}

void LayoutGroup::Rebuild() {
    auto* self = dynamic_cast<RectTransform*>(transform());
    if (!self) return;
    ++rebuilds_;
    const int along = axis == Axis::Horizontal ? 0 : 1, across = 1 - along;
    Gather(seen_);
    // Lengths in this order: the line runs left to right or top to bottom.
    const glm::vec2 lead(padding.x, padding.z), trail(padding.y, padding.w);
    if (fitContent) {
        float length = lead[along] + trail[along];
        for (std::size_t i = 0; i < seen_.size(); ++i) length += seen_[i].size[along] + (i ? spacing : 0.0f);
        self->SetSizeWithCurrentAnchors(along == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, length);
    }
    const Rect box = self->rect();
    const float room = box.size()[across] - lead[across] - trail[across];
    float cursor = lead[along];
    for (const Seen& s : seen_) {
        auto* child = const_cast<RectTransform*>(s.child);
        // Anchored at the top left corner, so positions count from there.
        child->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        glm::vec2 size = child->rect().size();
        if (stretchChildren) {
            size[across] = room;
            child->set_sizeDelta(size);
        }
        float offset = 0.0f;  // across, from the leading edge
        if (childAlignment == Alignment::Center) offset = (room - size[across]) * 0.5f;
        if (childAlignment == Alignment::End) offset = room - size[across];
        glm::vec2 fromCorner;  // child's top-left corner from ours, x right, y down
        fromCorner[along] = cursor;
        fromCorner[across] = lead[across] + offset;
        const glm::vec2 pivot = child->pivot();
        child->set_anchoredPosition({fromCorner.x + pivot.x * size.x, -(fromCorner.y + (1.0f - pivot.y) * size.y)});
        cursor += size[along] + spacing;
    }
    Gather(seen_);
    seenSize_ = self->rect().size();
}

}  // namespace eng
