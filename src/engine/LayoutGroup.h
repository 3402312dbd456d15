#pragma once
#include "engine/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace eng {

class RectTransform;

// Lines up the active child rectangles of its object (not those being destroyed) one after
// another, from the top (vertical) or from the left (horizontal), with spacing and padding, each
// at its own size and aligned across the line. It can stretch the children across the line and
// fit its own length to them (a scroll view's content). It lays out again only when a child
// comes, goes, changes size or order, or its own size changes; Rebuild lays out at once.
class LayoutGroup : public Component {
public:
    enum class Axis : std::uint8_t { Horizontal, Vertical };
    enum class Alignment : std::uint8_t { Start, Center, End };  // across the line: top/left first

    Axis axis = Axis::Vertical;
    float spacing = 0.0f;
    glm::vec4 padding{0.0f};  // left, right, top, bottom
    Alignment childAlignment = Alignment::Start;
    bool stretchChildren = false;
    bool fitContent = false;

    void Rebuild();
    // How many times it laid out, for checking that it only does so on changes.
    int rebuildCount() const { return rebuilds_; }

    void OnEnable() override { Rebuild(); }
    void LateUpdate() override;

private:
    struct Seen {
        const RectTransform* child;
        glm::vec2 size;
        friend bool operator==(const Seen&, const Seen&) = default;
    };
    void Gather(std::vector<Seen>& out) const;

    std::vector<Seen> seen_;
    std::vector<Seen> scratch_;
    glm::vec2 seenSize_{-1.0f};
    int rebuilds_ = 0;
};

}  // namespace eng
