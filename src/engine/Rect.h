#pragma once
#include <glm/glm.hpp>

namespace eng {

// An axis-aligned rectangle: its min corner (x, y) and its size, y up.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect MinMax(glm::vec2 min, glm::vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    glm::vec2 min() const { return {x, y}; }
    glm::vec2 max() const { return {x + width, y + height}; }
    glm::vec2 size() const { return {width, height}; }
    glm::vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(glm::vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // The common part; empty (zero size) when they do not meet.
    Rect Intersect(const Rect& o) const {
        const glm::vec2 lo = glm::max(min(), o.min()), hi = glm::max(lo, glm::min(max(), o.max()));
        return MinMax(lo, hi);
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace eng
